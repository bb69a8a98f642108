/*
 * Keeps a category's reached purchase counts as comma-separated text in the preferences; Record
 * parses the text, adds to it and writes it back.
 */
#include "game/elements/placement/MilestoneList.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"

namespace game {

engine::List<int> MilestoneList::Read() const {
    engine::List<int> reached;
    for (const auto& piece : engine::Split(engine::Prefs::GetString(key_, "0"), ",")) {
        // A piece that is no number is dropped, and so vanishes from the text at the next Record.
        if (const auto number = engine::TryParseInt(piece)) reached.push_back(*number);
    }
    return reached;
}

void MilestoneList::Record(int clicks) const {
    constexpr int kStride = 50;
    engine::List<int> reached = Read();
    // With 120 clicks the last candidate is 120 / 50 * 50 = 100. Below 50 clicks the max makes it
    // 50 instead of 0, and the test below then skips it.
    for (int milestone : {5, 10, 25, std::max(clicks / kStride, 1) * kStride}) {
        if (clicks < milestone || reached.Contains(milestone)) continue;
        reached.push_back(milestone);
        break;
    }
    engine::Prefs::SetString(key_, fmt::format("{}", fmt::join(reached, ",")));
}

}  // namespace game
