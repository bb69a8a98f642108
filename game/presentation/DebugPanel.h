#pragma once

#include "game/state/Singleton.h"

namespace game {

// The testers' panel, which ships with the game. Holding a hidden spot opens it.
class DebugPanel : public Singleton<DebugPanel> {
public:
    static constexpr float kHoldSeconds = 5;
    static constexpr int kRestoreFingers = 3;

    static void Describe(engine::TypeBuilder<DebugPanel>& type);

    // Opening and closing
    void OnPointerDown();
    void OnPointerUp();
    void OnOffDebugPanelCanvasObj(bool isOn) { DebugPanelCanvasObj->SetActive(isOn); }
    void Call_Close() { OnOffDebugPanelCanvasObj(false); }

    // The buttons that give and take energy, and name an absence, exist only for the scene: see Describe.
    void Call_Diamonds10();
    void Call_RemoveDiamonds();
    void Call_UnlockMars();
    void CallLiveOPSTime60Sec();
    void SetTimeScale(float tmpScale);
    void SimulateOfflineHours(float hours);

    // A clear view of the planet, until a tap with several fingers.
    void OffAllScreens() { ShowScreens(false); }
    void OnAllScreens() { ShowScreens(true); }
    bool isOffAllScreens = false;

    engine::Ref<engine::Node> DebugPanelCanvasObj;
    NodeList OffAllScreensList;

private:
    void OnUpdate() override;
    void ShowScreens(bool shown);
};

}  // namespace game
