#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace engine {

// The live components of one kind, in the order in which they were enabled, so that no frame has to walk the tree.
template <class T>
class LiveSet {
public:
    static void Add(T* member) { members_->emplace_back(member); }
    static void Remove(T* member) {
        std::erase_if(*members_, [&](const Ref<T>& other) { return !other || other == member; });
    }
    static std::vector<Ref<T>> All() {
        Remove(nullptr);
        return *members_;
    }

private:
    static inline Static<std::vector<Ref<T>>> members_;
};

}  // namespace engine
