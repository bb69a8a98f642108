#pragma once

#include <string>

namespace Pendrel {

// The size of a body. The grid merge ends at Level8, and None is an empty cell.
enum class ItemLevel { None, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10, Level11 };

constexpr int NumberOf(ItemLevel level) {
    return static_cast<int>(level);
}

constexpr ItemLevel Above(ItemLevel level) {
    return static_cast<ItemLevel>(NumberOf(level) + 1);
}

inline std::string NameOf(ItemLevel level) {
    return level == ItemLevel::None ? "None" : "Level" + std::to_string(NumberOf(level));
}

}  // namespace Pendrel
