#pragma once

#include <string>

#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"

namespace game {

// The hint layer: one pointing hand with a caption, one message panel, and which hints the player has seen.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr float OriginalHandAngle = -110;

    static void Describe(engine::TypeBuilder<TutorialManager>& type);

    // Points at a control once the active Earth has loaded, and shows the message unless it is empty.
    // `IsDisableMessage` hides that message 3 seconds later.
    void AnimateHand(engine::Ref<engine::Node> position, const std::string& message = {}, bool isZoomTutorial = false,
                     bool IsDisableMessage = false, bool isRotateHand = false);
    // Points at a control now. At 0 degrees the finger points up.
    void ActiveHand(engine::Ref<engine::Node> position, float tmpAngle);
    void DisableHand();
    void DisableMessage();
    // Raised by DisableHand while the hint to keep adding water is on, so that the tutorial can point again.
    engine::Delegate<> WaterHintInterrupted;

    engine::Saved<bool> IsBonusScreenOpened{"IsBonusScreenOpen"};
    engine::Saved<bool> Is2XTaken{"Is2XTaken"};
    engine::Saved<bool> IsSunTapped{"IsSunTapped"};
    engine::Saved<bool> IsFreeTimeWarpTutorialShown{"IsFreeTimeWarpTutorialShown"};
    engine::Saved<bool> IsFreeTimeWarpTaken{"IsFreeTimeTravelN"};
    bool IsZoomTutorial = false;

    // Set in the scene
    engine::Ref<engine::Node> g_HandObj;     // its position is the fingertip
    engine::Ref<engine::Node> g_HandTxtObj;  // the caption
    engine::Ref<engine::Node> g_MessgageParent;
    engine::Ref<engine::Label> t_Message;

private:
    void OnCreate() override;
    void PoseFor(std::string_view message);
    void TurnHand(float angle);
    void MoveHandTo(const engine::Ref<engine::Node>& target);
};

}  // namespace game
