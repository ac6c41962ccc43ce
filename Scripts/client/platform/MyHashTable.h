#pragma once

#include "client/platform/Ref.h"

#include <map>
#include <utility>

namespace kav {

/// Game objects by key; an absent key reads as null. It iterates in key order, so that runs repeat exactly.
template <class Key, class T>
class MyHashTable {
public:
    void put(const Key& key, Ref<T> value) { h.insert_or_assign(key, std::move(value)); }
    Ref<T> get(const Key& key) const {
        const auto entry = h.find(key);
        return entry == h.end() ? nullptr : entry->second;
    }
    bool containsKey(const Key& key) const { return h.contains(key); }
    void remove(const Key& key) { h.erase(key); }
    void clear() { h.clear(); }
    int size() const { return static_cast<int>(h.size()); }

    /// Removes every entry that `matches(key, value)`.
    template <class Predicate>
    void removeIf(Predicate matches) {
        std::erase_if(h, [&](const auto& entry) { return matches(entry.first, entry.second); });
    }

    auto begin() const { return h.begin(); }
    auto end() const { return h.end(); }

private:
    std::map<Key, Ref<T>> h;
};

} // namespace kav
