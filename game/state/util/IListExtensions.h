#pragma once

#include <iterator>
#include <utility>

#include "engine/core/Random.h"

namespace game {

struct IListExtensions {
    IListExtensions() = delete;

    // Shuffles in place, front to back, drawing one number for each item but the last.
    template <class List>
    static List& Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
        return list;
    }
};

}  // namespace game
