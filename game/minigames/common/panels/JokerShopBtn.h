#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/common/ItemLevel.h"
#include "game/state/Forward.h"

namespace Pendrel {

enum class JokerBtnState { Locked, Normal };

// Swaps the next item for one of its level: for stars, or for a video when they are short. It follows the player's
// stars and levels while it is shown.
class JokerShopBtn final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<JokerShopBtn>& type);

    void OnBtnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleState();

    ItemLevel _level = ItemLevel::Level1;
    int _cost = 1;
    bool _isAlwaysRv = false;
    engine::Ref<engine::Label> _cost_Label;
    engine::Ref<engine::Node> _icon_Img, _withRVObject, _withoutRVObject, _lockedObject;
    JokerBtnState _state = JokerBtnState::Locked;
    bool _isRvActive = false;
};

}  // namespace Pendrel
