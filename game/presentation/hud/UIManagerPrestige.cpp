// The prestige screen, its one-time hint, and the popup that unlocks it.

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

namespace {

// The hint waits until the factor after prestige reaches at least this value, a gain of a tenth
// over a factor of 1.
constexpr float kWorthwhileFactor = 1.1f;
// Indexed by the active world, so the order must follow PerWorld's. The second and fourth entries
// deliberately read the same text here; editing one does not change the other.
constexpr PerWorld<const char*> kHintEvents = {
    {"world_1:tutorial:step_7", "world_3:tutorial:step_6", "world_2:tutorial:step_6", "world_3:tutorial:step_6"}};

// Multiplies the factor already held by the one on offer: 1.5 held and 1.2 on offer give 1.8. The
// hint and the screen's total both use it, so they agree.
float FactorAfterPrestige() {
    const auto data = DataManager::Instance();
    return data->NewPrestige.Get() * data->CurrentNewPrestige.Get();
}

bool IsHintShowing() {
    return TutorialProgress::kPrestige.AnyIs(StepState::Showing);
}

// Does nothing unless the hint is showing, so opening and closing the screen can both call it
// freely. Marking the step Done also stops the delayed button lock in HintAtPrestigeIfDue from
// taking effect afterwards.
void EndHint() {
    if (!IsHintShowing()) return;
    TutorialProgress::kPrestige.Set(StepState::Done);
    const auto tutorial = NewTutorial::Instance();
    tutorial->OffGodTutorial();
    tutorial->OnEnableObjectBYQueue(NewTutorial::kEverything);
    tutorial->OnOffButtons(true, true);
    TutorialManager::Instance()->DisableHand();
}

}  // namespace

void UIManager::HintAtPrestigeIfDue() {
    // Requiring every state to be NotShown keeps the hint from starting again once it is showing
    // or done.
    if (FactorAfterPrestige() < kWorthwhileFactor || !TutorialProgress::kPrestige.AllAre(StepState::NotShown)) return;
    const auto tutorial = NewTutorial::Instance();
    // Returns before any state changes, so the hint remains due and a later call can show it.
    if (tutorial->IsIntroShowing()) return;

    tutorial->CallGodTutorial(NewTutorial::kPrestige);
    tutorial->OnEnableObjectBYQueue(NewTutorial::kEverything);
    tutorial->prestigeBtnObj->SetActive(true);
    TutorialManager::Instance()->ActiveHand(tutorial->prestigeBtnObj, -30);
    tutorial->OnOffButtons("");
    // The second Mars stage locks no buttons, so there the hint can be over before this.
    Invoke(1.5f, [tutorial] {
        if (IsHintShowing()) tutorial->OnOffButtons("Prestige");
    });
    // Set within this same call, so the check made 1.5 seconds later finds Showing unless the hint
    // has ended meanwhile.
    TutorialProgress::kPrestige.Set(StepState::Showing);
    AnalyticsManager::Instance()->LogBasicGAEvent(kHintEvents[ActiveWorld()]);
}

void UIManager::OpenPrestigeScreen() {
    EndHint();
    AnalyticsManager::Instance()->LogBasicGAEvent("Clicked_Prestige");
    g_PrestigeScreen->SetActive(true);
    RefreshPrestigeScreen();
}

void UIManager::ClosePrestigeScreen() {
    EndHint();
    g_PrestigeScreen->SetActive(false);
}

void UIManager::RefreshPrestigeScreen() {
    const auto data = DataManager::Instance();
    t_CurrentPrestige->SetText(GetText("prestige"));
    t_NumberOfTimesPrestiged->SetText(
        Concat(GetText("number_of_times_prestige"), " : ", data->PrestigePointsActualGained.Get()));
    t_PrestigeScreenMessage->SetText(Format("{0} {1}x {2}", GetText("prestige_screen_text_1"),
                                            NumberFormatter::Decimals(data->CurrentNewPrestige),
                                            GetText("prestige_screen_text_2")));
    t_PrestigeScreenTotalMessage->SetText(
        Format("{0} : {1}x", GetText("prestige_screen_after_text"), NumberFormatter::Decimals(FactorAfterPrestige())));

    // Exactly one of these two buttons is visible, depending on the unlock flag. Redeeming also
    // needs prestige points above zero, whether or not prestige is unlocked.
    g_PrestigeAcceptButton->SetActive(data->IsPrestigeUnlocked);
    g_PrestigeUnlockButton->SetActive(!data->IsPrestigeUnlocked);
    b_PrestigeRedeem->interactable = data->PrestigePoints > 0;
}

void UIManager::OpenUnlockingPrestigePopup() {
    t_UnlockingPrestigeDiamondsText->SetText(ToText(Diamonds_To_Unlock_Prestige));
    g_UnlockingPrestigePopupObject->SetActive(true);
}

void UIManager::CloseUnlockingPrestigePopup() {
    g_UnlockingPrestigePopupObject->SetActive(false);
}

void UIManager::WatchVideoToUnlockPrestige() {
    SoundManager::Instance()->PlaySFX(0);
    // The callback looks up Instance() when it runs, so it holds no pointer to the manager while
    // the video plays.
    WatchVideo("UnlockPrestige", [] { Instance()->WatchedVideoToUnlockPrestige(); });
}

void UIManager::WatchedVideoToUnlockPrestige() {
    // Counts the video before comparing. With 3 required, the first two return here and leave the
    // popup open, and the third unlocks.
    if (++GameManager::Instance()->VideosWatchedToUnlockPrestige < RemoteParameters::RVs_To_Unlock_Prestige) return;
    UnlockPrestige();
    CloseUnlockingPrestigePopup();
}

void UIManager::DiamondToUnlockPrestige() {
    // The popup closes whether or not the gems were enough; only a successful payment unlocks.
    if (Gems::TrySpend(Diamonds_To_Unlock_Prestige)) UnlockPrestige();
    CloseUnlockingPrestigePopup();
}

void UIManager::UnlockPrestige() {
    // The flag must be set before the refresh, which reads it to swap the unlock button for the
    // accept button.
    DataManager::Instance()->IsPrestigeUnlocked = true;
    RefreshPrestigeScreen();
    GameManager::Instance()->OpenPopup(GetText("unlocked_prestige"), GetText("unlocking_prestige_message"));
}

}  // namespace game
