/*
 * Runs a shop button that offers one item level for stars or for a video. While enabled it listens
 * to star and unlock changes, and HandleState turns them into _state and _isRvActive, which decide
 * both what is shown and what a press does.
 */
#include "game/minigames/common/panels/JokerShopBtn.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/MiniGame.h"

namespace Pendrel {

using namespace engine;

void JokerShopBtn::Describe(TypeBuilder<JokerShopBtn>& type) {
    type.Field("_level", &JokerShopBtn::_level)
        .Field("_cost", &JokerShopBtn::_cost)
        .Field("_isAlwaysRv", &JokerShopBtn::_isAlwaysRv)
        .Field("_cost_Label", &JokerShopBtn::_cost_Label)
        .Field("_icon_Img", &JokerShopBtn::_icon_Img)
        .Field("_withRVObject", &JokerShopBtn::_withRVObject)
        .Field("_withoutRVObject", &JokerShopBtn::_withoutRVObject)
        .Field("_lockedObject", &JokerShopBtn::_lockedObject)
        .Method("OnBtnClick", &JokerShopBtn::OnBtnClick);
}

void JokerShopBtn::OnEnable() {
    ScoreKeeper& scores = GetNode()->FindInParents<MiniGame>()->Scores();
    scores.OnJokerChange.Add(this, [this](int) { HandleState(); });
    scores.OnNewItemUnlock.Add(this, [this](ItemLevel) { HandleState(); });
    _cost_Label->SetText(ToText(_cost));
    HandleState();
}

void JokerShopBtn::OnDisable() {
    // This must reach the same ScoreKeeper as OnEnable, or the handlers would stay registered.
    ScoreKeeper& scores = GetNode()->FindInParents<MiniGame>()->Scores();
    scores.OnJokerChange.RemoveAll(this);
    scores.OnNewItemUnlock.RemoveAll(this);
}

void JokerShopBtn::HandleState() {
    const ScoreKeeper& scores = MiniGame::Instance()->Scores();
    const bool locked = scores.UnlockedItemLevel() < _level;
    _state = locked ? JokerBtnState::Locked : JokerBtnState::Normal;
    // With a cost of 3, having 2 stars offers the video and having 3 offers the purchase.
    // _isAlwaysRv offers the video however many stars there are.
    _isRvActive = _isAlwaysRv || scores.Joker() < _cost;
    // A lock that takes presses would seem to do nothing.
    GetNode()->Get<Button>()->interactable = !locked;
    // Exactly one of the lock, the video sign and the price sign is visible.
    _lockedObject->SetActive(locked);
    _icon_Img->SetActive(!locked);
    _withRVObject->SetActive(!locked && _isRvActive);
    _withoutRVObject->SetActive(!locked && !_isRvActive);
}

void JokerShopBtn::OnBtnClick() {
    OpsSoundManager::Instance()->PlayBtnClickSound();
    if (_state == JokerBtnState::Locked) return;
    if (!_isRvActive) return MiniGame::Instance()->ChangeBlock(_level, _cost);
    // The swap waits for the reward callback and then costs 0 stars, as the video has paid for it.
    OpsAdManager::Instance()->ShowRewardedAd([this] { MiniGame::Instance()->ChangeBlock(_level, 0); }, {},
                                             "liveops:unlock_planet_" + NameOf(_level));
}

}  // namespace Pendrel
