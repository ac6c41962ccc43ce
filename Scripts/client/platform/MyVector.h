#pragma once

#include "client/platform/Ref.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace kav {

/// A list that owns game objects. Reading out of range gives null, and removing or replacing there does nothing.
template <class T>
class MyVector {
public:
    /// Walks by index and holds each element, so the loop's body may add to the list or remove from it.
    /// As in any index loop, removing the current element skips the next one.
    class Cursor {
    public:
        using value_type = Ref<T>;
        using difference_type = int;

        Cursor() = default;
        explicit Cursor(const MyVector& list) : list_(&list) {}

        Ref<T> operator*() const { return list_->elementAt(index_); }
        Cursor& operator++() {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }
        bool operator==(std::default_sentinel_t) const { return index_ >= list_->size(); }

    private:
        const MyVector* list_ = nullptr;
        int index_ = 0;
    };

    Cursor begin() const { return Cursor(*this); }
    std::default_sentinel_t end() const { return {}; }

    int size() const { return static_cast<int>(a.size()); }
    bool empty() const { return a.empty(); }

    Ref<T> elementAt(int index) const { return has(index) ? a[index] : nullptr; }
    Ref<T> firstElement() const { return existing(0); }
    Ref<T> lastElement() const { return existing(size() - 1); }

    /// -1 when absent.
    int indexOf(const T* element) const {
        for (int i = 0; i < size(); ++i) {
            if (a[i].get() == element)
                return i;
        }
        return -1;
    }
    int indexOf(const Ref<T>& element) const { return indexOf(element.get()); }
    bool contains(const T* element) const { return indexOf(element) >= 0; }
    bool contains(const Ref<T>& element) const { return contains(element.get()); }

    /// The first element that `matches(const T&)`, or null.
    template <class Predicate>
    Ref<T> find(Predicate matches) const {
        for (const Ref<T>& element : a) {
            if (element && matches(*element))
                return element;
        }
        return nullptr;
    }

    void addElement(Ref<T> element) { a.push_back(std::move(element)); }
    void insertElementAt(Ref<T> element, int index) {
        if (index < 0 || index > size())
            failIndex(index, size());
        a.insert(a.begin() + index, std::move(element));
    }
    void setElementAt(Ref<T> element, int index) {
        if (has(index))
            a[index] = std::move(element);
    }

    void removeElementAt(int index) {
        if (has(index))
            a.erase(a.begin() + index);
    }
    void removeElement(const T* element) { removeElementAt(indexOf(element)); }
    void removeElement(const Ref<T>& element) { removeElement(element.get()); }
    void removeAllElements() { a.clear(); }

    /// Removes every element that `matches(const T&)`.
    template <class Predicate>
    void removeIf(Predicate matches) {
        std::erase_if(a, [&](const Ref<T>& element) { return element && matches(*element); });
    }

private:
    bool has(int index) const { return index >= 0 && index < size(); }
    const Ref<T>& existing(int index) const {
        if (!has(index))
            failIndex(index, size());
        return a[index];
    }

    std::vector<Ref<T>> a;
};

} // namespace kav
