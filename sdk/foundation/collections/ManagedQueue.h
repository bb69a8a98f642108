#pragma once

#include <algorithm>
#include <list>

#include "sdk/foundation/core/Exceptions.h"

namespace Velmora {

// A first-in, first-out queue from whose middle items can be removed.
template <class T>
class ManagedQueue {
public:
    void Enqueue(T item) { list_.push_back(std::move(item)); }
    // These two throw if the queue is empty.
    const T& Peek() const {
        if (list_.empty()) throw InvalidOperationException("The queue is empty.");
        return list_.front();
    }
    T Dequeue() {
        T first = Peek();
        list_.pop_front();
        return first;
    }

    // Removes the first equal item, and tells whether there was one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(list_, item);
        if (found == list_.end()) return false;
        list_.erase(found);
        return true;
    }
    template <class Predicate>
    void RemoveAllMatching(Predicate predicate) {
        list_.remove_if(predicate);
    }
    void Clear() { list_.clear(); }

    int Count() const { return static_cast<int>(list_.size()); }
    bool Contains(const T& item) const { return std::ranges::find(list_, item) != list_.end(); }
    std::list<T>& List() { return list_; }
    const std::list<T>& List() const { return list_; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::list<T> list_;
};

}  // namespace Velmora
