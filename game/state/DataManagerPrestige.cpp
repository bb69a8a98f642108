// Prestige: a fresh start in exchange for a lasting factor on production.

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/minigames/common/EntryTimer.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/DataManager.h"
#include "game/state/Entitlements.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

namespace {

// The keys named here outlive the reset, along with the entitlements that WipeSaveKeeping adds
// itself. Whether "Tutorial" exists has to be asked before the wipe, since afterwards the answer
// would be no. Only its presence is carried over, not its former content.
void WipeProgress() {
    const bool hadTutorial = Prefs::HasKey("Tutorial");
    // clang-format off
    WipeSaveKeeping({
        kActiveWorldKey, "currWorldInd", "IsMarsUnlocked", "IsEarth2Unlocked",
        "PremiumCurrency", "CurrentSpinSheelsAvailable",
        "PrestigePoints", "PrestigePointsActualGained", "NewPrestige",
        "IsMusicOn", "IsSFXOn", "Earth_Rotation_Speed", "currentLanguageID",
        "IsTutorialComplete", "TimeSinceStart", "LiveOpsTimer", "LiveOpsTimer2",
        "IsStarterPackEarthShown", "IsStarterPackMarsShown", "IsStarterPackEarth2Shown",
    });
    // clang-format on
    if (hadTutorial) Prefs::SetString("Tutorial", "");
}

// Whoever has come this far is not taught again.
void SkipTutorial() {
    TutorialProgress& tutorial = TutorialProgress::Get();
    tutorial.SkipAll();
    tutorial.GodHide = 1;
    // The level goes both into the save, for the next load, and into the running tutorial, which
    // lives on until the scene reloads.
    Prefs::SetInt("tutorialLevel", NewTutorial::kFinishedLevel);
    NewTutorial::Instance()->tutorialLevel = NewTutorial::kFinishedLevel;
}

}  // namespace

// Each reset makes the next factor grow more slowly.
void DataManager::StartPrestigeGrowth() {
    // The wait is fixed when growth starts: 120 seconds without a prestige, 180 after one, 300
    // after three. A negative count is treated as zero, so the interval never drops below 120.
    const float interval = 120 + 60 * static_cast<float>(std::max(PrestigePointsActualGained.Get(), 0));
    prestiValue_ = CurrentNewPrestige;
    InvokeRepeating(interval, interval, &DataManager::SetPretigeValue);
}

// Adds a hundredth to the working copy and then saves it, so growth picks up from the saved factor
// at the next start. Without a prestige, ten steps take twenty minutes.
void DataManager::SetPretigeValue() {
    prestiValue_ += 0.01f;
    CurrentNewPrestige = prestiValue_;
}

// Only makes the offer. The reset runs from the popup's OK action, and the final argument shows
// the close button, which drops it. The multiplier is shown as a percentage, so 0.5 reads as 50.
void DataManager::ObtainPrestigePopup() {
    const std::string message =
        GetText("prestige_offer", {GetText("reset"), GetString(RemoteParameters::Prestige_Energy_Multiplier * 100),
                                   GetText("energy"), GetText("per_second")}) +
        GetText("prestige_offer_end");
    GameManager::Instance()->OpenPopup(
        GetText("prestige_popup_title"), message, [] { Instance()->ObtainPrestige(); }, true);
}

void DataManager::ObtainPrestige() {
    UIManager::Instance()->ClosePrestigeScreen();
    AnalyticsManager::Instance()->LogBasicGAEvent("Used_Prestige");
    // Puts the old factor on the screen first, so that the animation can replace it with the new
    // one.
    ShowPrestigeFactor();

    ++PrestigePoints;
    ++PrestigePointsActualGained;
    // Factors multiply across resets: 1.5 with a current 1.2 gives 1.8. This and the two counters
    // come before the wipe, whose list of kept keys names them.
    NewPrestige *= CurrentNewPrestige.Get();

    // Timers stop first because the scene lives on for about three seconds after the wipe, and a
    // late tick could save old progress again.
    StopTimers();
    WipeProgress();
    // Has to follow the wipe, which does not keep "tutorialLevel".
    SkipTutorial();
    Pendrel::OpsTimeManager::Instance()->CallOpsDotTime(30, true);

    StartRoutine(AnimatePrestigeAndReset());
    AnalyticsManager::Instance()->LogBasicEvent("", "", "Used_Prestige");
}

void DataManager::ShowPrestigeFactor() {
    t_PrestigeScreenText->SetText(
        Format("{0} : {1}x", GetText("new_text_237"), NumberFormatter::Decimals(NewPrestige, "##.##")));
}

Routine DataManager::AnimatePrestigeAndReset() {
    const Ref<Node> text = t_PrestigeScreenText->GetNode();
    g_PrestigeScreen->SetActive(true);
    co_await Seconds(0.6f);
    // The swelling takes 0.3 seconds and the wait 0.4, so the text has reached its full size
    // before the number changes.
    Tween::Scale(text, text->LocalScale() * 1.1f, 0.3f);
    co_await Seconds(0.4f);
    ShowPrestigeFactor();
    co_await Seconds(1);
    Tween::Scale(text, text->LocalScale() * 0.9f, 0.3f);
    co_await Seconds(1);
    ReloadScene();
}

// Trades all points at once: 3 points at a rate of 50 give 150 gems. The number of flying gems is
// only for show and does not depend on the amount.
void DataManager::RedeemPrestige() {
    constexpr int kFlyingGems = 15;
    const int gems = PrestigePoints * RemoteParameters::Diamonds_From_1Prestige;
    Gems::Add(gems);
    const auto particles = ParticleManager::Instance();
    particles->GenerateDiamondGainParticle(particles->Parent, kFlyingGems);
    GameManager::Instance()->OpenPopup(
        GetText("new_text_244"), Format("{0} {1} {2} {3} {4}", GetText("new_text_245"), gems, GetText("new_text_246"),
                                        PrestigePoints, GetText("new_text_247")));
    // Cleared last, because the gems and the message are both worked out from it.
    // PrestigePointsActualGained stays, so redeeming does not speed up the growth of the next
    // factor.
    PrestigePoints = 0;
}

}  // namespace game
