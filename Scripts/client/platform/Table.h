/*
 * Wraps a vector and a plain array behind the same bounds-checked interface. Indexing goes through
 * `checkedIndex`, which calls `failIndex` for a bad number, and `Table` sizes given as numbers go
 * through `checkedSize`. Iterators and `items` give direct access and bypass these checks.
 */
#pragma once

#include "client/platform/Failure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kav {

/// An array that is safe to index with a number from outside: a bad index or size fails.
template <class T>
class Table {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Table() = default;
    explicit Table(int size) { resize(size); }
    // The check runs before the vector is built, as a negative int converted to `size_t` would
    // become an enormous size.
    Table(int size, const T& value) : items_(checkedSize(size), value) {}
    Table(std::initializer_list<T> items) : items_(items) {}
    Table(std::vector<T> items) : items_(std::move(items)) {}

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    // The 64-bit parameter lets a wide number be tested whole: 4294967296 is rejected, where
    // cutting it to 32 bits would turn it into 0.
    bool has(std::int64_t index) const { return index >= 0 && index < size(); }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    // `decltype(auto)` passes on just what the vector returns. This matters for `Table<bool>`,
    // whose vector returns a proxy object that can't bind to a `bool&`.
    decltype(auto) operator[](std::int64_t index) { return items_[checkedIndex(index)]; }
    decltype(auto) operator[](std::int64_t index) const { return items_[checkedIndex(index)]; }
    // On an empty table the index is -1, so this fails like any other bad index.
    decltype(auto) back() { return (*this)[size() - 1]; }
    decltype(auto) back() const { return (*this)[size() - 1]; }
    /// The entry, or `fallback` outside the table.
    T valueOr(std::int64_t index, T fallback = {}) const { return has(index) ? (*this)[index] : fallback; }

    void push_back(T value) { items_.push_back(std::move(value)); }
    // Later entries move down by one, so their indexes change and iterators from this position on
    // become invalid.
    void removeAt(int index) { items_.erase(begin() + static_cast<std::ptrdiff_t>(checkedIndex(index))); }
    // Growing keeps the present entries and adds value-initialized ones, such as 0 or null;
    // shrinking drops entries from the end.
    void resize(int size) { items_.resize(checkedSize(size)); }
    void clear() { items_.clear(); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    bool operator==(const Table&) const = default;

private:
    std::size_t checkedIndex(std::int64_t index) const {
        if (!has(index))
            failIndex(index, size());
        return static_cast<std::size_t>(index);
    }
    static std::size_t checkedSize(int size) {
        if (size < 0)
            fail("negative table size");
        return static_cast<std::size_t>(size);
    }

    std::vector<T> items_;
};

/// Table's twin of fixed size, for constants and slots: `constexpr FixedTable FRAMES{0, 1, 1, 2};`
template <class T, int N>
struct FixedTable {
    using value_type = T;
    using const_iterator = const T*;

    // The braces value-initialize entries that aren't given. The array must stay public so that
    // the struct remains an aggregate and can be filled from a braced list.
    T items[N]{};

    static constexpr int size() { return N; }
    static constexpr bool has(std::int64_t index) { return index >= 0 && index < N; }
    constexpr bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    constexpr T& operator[](std::int64_t index) { return items[checkedIndex(index)]; }
    constexpr const T& operator[](std::int64_t index) const { return items[checkedIndex(index)]; }
    constexpr void fill(const T& value) { std::fill(begin(), end(), value); }

    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }

    bool operator==(const FixedTable&) const = default;

private:
    // Being static, this needs only `N`, and the valid range is 0 to N - 1 however many entries
    // have been set.
    static constexpr std::int64_t checkedIndex(std::int64_t index) {
        if (!has(index))
            failIndex(index, N);
        return index;
    }
};

// Deduces type and length from the list: {0, 1, 1, 2} gives `FixedTable<int, 4>`. The first item
// decides the type, and the rest must convert to it without narrowing.
template <class T, class... Rest>
FixedTable(T, Rest...) -> FixedTable<T, 1 + sizeof...(Rest)>;

} // namespace kav
