/*
 * Rewrites the label when the balance changes; shown_ starts at -1, so even a zero gets written.
 */
#include "game/live/store/GemCounter.h"

#include "engine/ui/Label.h"
#include "game/state/DataManager.h"
#include "game/state/Gems.h"

namespace game {

void GemCounter::OnUpdate() {
    if (shown_ == Gems::Balance()) return;
    shown_ = Gems::Balance();
    GetNode()->Get<engine::Label>()->SetText(DataManager::GetString(shown_));
}

}  // namespace game
