#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Opens and closes a second time-warp panel, whose video leads to the first gem item of time travel.
class TimeWrapLogic : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TimeWrapLogic>& type);

    void OnWatchAdBtn();

    // Each optional
    engine::Ref<engine::Button> timeWrapButton, closeButton;
    engine::Ref<engine::Node> timeWrapScreen;
    std::string videoPlacement;

private:
    void OnCreate() override;
    void OnClickTimeWrapButton();
    void OnClickClose();
    static void OnAdRewarded();
};

}  // namespace game
