/*
 * Keeps each key twice: in a vector of pairs that gives the order, and in a sorted map from key to
 * index that serves lookups. Both must change together, or an index points at the wrong pair. A
 * pointer or reference to a value may dangle after the next insertion or erasure.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace Velmora {

// A map that is walked in the order of insertion, as JSON objects are written.
template <class Key, class T>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 is walked
        // as a=3, b=2.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool contains(const auto& key) const { return positions_.contains(key); }
    // Null for a missing key.
    const T* Find(const auto& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }

    T& operator[](const Key& key) {
        const auto [position, isNew] = positions_.try_emplace(key, entries_.size());
        if (isNew) entries_.emplace_back(key, T());
        return entries_[position->second].second;
    }
    // Tells whether the key was there.
    bool erase(const auto& key) {
        const auto found = positions_.find(key);
        if (found == positions_.end()) return false;
        const std::size_t removed = found->second;
        positions_.erase(found);
        entries_.erase(entries_.begin() + removed);
        // Pairs behind the gap moved down by one: erasing a from a, b, c turns b from 1 into 0 and
        // c from 2 into 1.
        for (auto& [other, position] : positions_) position -= position > removed ? 1 : 0;
        return true;
    }
    void clear() { *this = {}; }

private:
    std::vector<value_type> entries_;
    std::map<Key, std::size_t, std::less<>> positions_;
};

}  // namespace Velmora
