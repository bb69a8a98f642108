/*
 * Gives testers shortcuts to currency, worlds, event countdowns, time and offline earnings.
 * Describe binds these actions to method names for the scene, some of them as lambdas without a
 * member function of their own. A pointer held down long enough opens the panel, and an early
 * release cancels that. The screens can be hidden as a group, and OnUpdate then waits for the tap
 * that brings them back.
 */
#include "game/presentation/DebugPanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/state/DataManager.h"
#include "game/state/WorldManager.h"

namespace game {

using namespace engine;

namespace {

// Both are ten times what their buttons' methods are named after.
constexpr int kGemsGift = 100;
constexpr float kEnergyGift = 10'000'000;

constexpr std::string_view kHoldTimer = "StartTime";

// The world is a template argument so that the lambdas can use it without a capture. Each instance
// adds one pair of buttons for its world.
template <World kWorld>
void DescribeEnergyButtons(TypeBuilder<DebugPanel>& type, std::string_view give, std::string_view take) {
    type.Method(give, [](DebugPanel&) { Economy(kWorld).Energy += kEnergyGift; });
    type.Method(take, [](DebugPanel&) { Economy(kWorld).Energy = 0; });
}

}  // namespace

void DebugPanel::Describe(TypeBuilder<DebugPanel>& type) {
    type.Field("DebugPanelCanvasObj", &DebugPanel::DebugPanelCanvasObj)
        .Field("OffAllScreensList", &DebugPanel::OffAllScreensList)
        .Method("OnPointerDown", &DebugPanel::OnPointerDown)
        .Method("OnPointerUp", &DebugPanel::OnPointerUp)
        .Method("Call_Close", &DebugPanel::Call_Close)
        .Method("Call_Diamonds10", &DebugPanel::Call_Diamonds10)
        .Method("Call_RemoveDiamonds", &DebugPanel::Call_RemoveDiamonds)
        .Method("Call_UnlockMars", &DebugPanel::Call_UnlockMars)
        .Method("CallLiveOPSTime60Sec", &DebugPanel::CallLiveOPSTime60Sec)
        .Method("SetTimeScale", &DebugPanel::SetTimeScale)
        .Method("OffAllScreens", &DebugPanel::OffAllScreens)
        .Method("OnAllScreens", &DebugPanel::OnAllScreens)
        .Method("Call_SimulateOffline1Hour", [](DebugPanel& panel) { panel.SimulateOfflineHours(1); })
        .Method("Call_SimulateOffline4Hours", [](DebugPanel& panel) { panel.SimulateOfflineHours(4); })
        .Method("Call_SimulateOffline12Hours", [](DebugPanel& panel) { panel.SimulateOfflineHours(12); })
        .Method("Call_SimulateOffline24Hours", [](DebugPanel& panel) { panel.SimulateOfflineHours(24); });
    DescribeEnergyButtons<World::Earth>(type, "Call_World1Energy1M", "Call_RemoveWorld1Energys");
    DescribeEnergyButtons<World::Earth2>(type, "Call_World2Energy1M", "Call_RemoveWorld2Energys");
    DescribeEnergyButtons<World::Mars>(type, "Call_MarsEnergy1M", "Call_RemoveMarsEnergys");
    DescribeEnergyButtons<World::Mars2>(type, "Call_Mars2Energy1M", "Call_RemoveMars2Energys");
}

void DebugPanel::OnPointerDown() {
    Console::Log("Hold started...");
    // The timer has a name so that OnPointerUp can cancel it: a release after 4 seconds opens
    // nothing, one after 5 finds the panel open.
    Invoke(kHoldSeconds, [this] { OnOffDebugPanelCanvasObj(true); }, std::string(kHoldTimer));
}

void DebugPanel::OnPointerUp() {
    Console::Log("Hold cancelled.");
    // Once the panel is open no timer is waiting, so letting go leaves it open until Call_Close.
    CancelInvoke(kHoldTimer);
}

void DebugPanel::Call_Diamonds10() {
    DataManager::Instance()->PremiumCurrency += kGemsGift;
}

void DebugPanel::Call_RemoveDiamonds() {
    DataManager::Instance()->PremiumCurrency = 0;
}

void DebugPanel::Call_UnlockMars() {
    Economy(World::Mars).Unlock();
    Economy(World::Mars2).Unlock();
}

void DebugPanel::CallLiveOPSTime60Sec() {
    // Both saved countdowns are overwritten, whatever time they had left.
    for (const char* countdown : {"LiveOpsTimer", "LiveOpsTimer2"}) Saved<float>(countdown).Set(60);
}

void DebugPanel::SetTimeScale(float tmpScale) {
    Time::SetScale(tmpScale);
}

void DebugPanel::SimulateOfflineHours(float hours) {
    const Ref<WorldManager> world = WorldManager::Active();
    // The flag and the closing time are set before the calculation, which is meant to see an
    // absence not yet paid out. With 4 hours, the world appears to have been closed four hours
    // ago.
    world->IsOfflineTaken = false;
    world->GetEconomy().LastCloseTime = Clock::Now() - TimeSpan::FromHours(hours);
    world->CalculateOfflineEarnings();
}

void DebugPanel::ShowScreens(bool shown) {
    // OnUpdate looks for the restoring tap only while this flag is set, so flag and screens have
    // to change together.
    isOffAllScreens = !shown;
    for (const Ref<Node>& screen : OffAllScreensList) screen->SetActive(shown);
}

void DebugPanel::OnUpdate() {
    const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // The fingers must land in the same frame, since one that came down earlier has left the Began
    // phase. The count is needed too, as all_of is true for an empty list.
    if (isOffAllScreens && Input::TouchCount() == kRestoreFingers && std::ranges::all_of(Input::Touches(), began)) {
        Console::Log("Three-finger tap started.");
        OnAllScreens();
    }
}

}  // namespace game
