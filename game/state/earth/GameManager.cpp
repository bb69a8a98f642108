/*
 * Registers Earth's fields and handlers with the engine's reflection and holds its session and
 * screen helpers. Going into the background reports the last event and the count of watched
 * videos, and coming back hands over to the active world, which works out what was earned
 * meanwhile. Quitting stamps the close times before it reports. The remaining helpers switch
 * shared scene objects such as the loading overlay, the tap hand and the bonus screen. They use
 * those objects without a null check, so the scene has to be wired up before they are called.
 */
#include "game/state/GameManager.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/elements/earth/AtmosphereElement.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/upgrades/cards/Upgrade.h"
#include "game/upgrades/lists/BoostList.h"
#include "game/upgrades/research/EarthUpgradesNew2.h"

namespace game {

using namespace engine;

GameManager::~GameManager() = default;

// The strings are the names under which members are registered, so they repeat the members'
// spelling exactly, odd spellings included. Renaming a member means changing both sides of its
// pair, and whatever looks it up by the old string would no longer find it.
void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Base<WorldManager>();
    type.Field("Elements", &GameManager::Elements)
        .Field("PreservationElements", &GameManager::PreservationElements)
        .Field("AtmosphereElements", &GameManager::AtmosphereElements)
        .Field("OfflineUpgrades", &GameManager::OfflineUpgrades)
        .Field("isUpgrade2", &GameManager::isUpgrade2)
        .Field("Upgrades", &GameManager::Upgrades)
        .Field("Upgrades2", &GameManager::Upgrades2)
        .Field("DisableElementIcon", &GameManager::DisableElementIcon)
        .Field("DisableAtmpsphereElementIcon", &GameManager::DisableAtmpsphereElementIcon)
        .Field("g_EarthMainObject", &GameManager::g_EarthMainObject)
        .Field("g_MarsUIElement", &GameManager::g_MarsUIElement)
        .Field("g_Earth2UIElement", &GameManager::g_Earth2UIElement);
    type.Field("LoadingObject", &GameManager::LoadingObject)
        .Field("g_FirstLoadingNew", &GameManager::g_FirstLoadingNew)
        .Field("g_Blank", &GameManager::g_Blank)
        .Field("TapHandAnimObj", &GameManager::TapHandAnimObj)
        .Field("tr_ZoomRight", &GameManager::tr_ZoomRight)
        .Field("tr_Free2XButton", &GameManager::tr_Free2XButton)
        .Field("tr_FreeTimeWarpButton", &GameManager::tr_FreeTimeWarpButton)
        .Field("g_BonusScreen", &GameManager::g_BonusScreen)
        .Field("g_BonusScreenDot", &GameManager::g_BonusScreenDot)
        .Field("t_LimitedTimeBonusIcon", &GameManager::t_LimitedTimeBonusIcon)
        .Method("OpenBonusScreen", &GameManager::OpenBonusScreen)
        .Method("EnableHand", &GameManager::EnableHand)
        .Method("WatchAndGet2XEnergy", &GameManager::WatchAndGet2XEnergy);
    type.Field("g_Popup", &GameManager::g_Popup)
        .Field("g_closeBtn", &GameManager::g_closeBtn)
        .Field("g_RVBtn", &GameManager::g_RVBtn)
        .Field("g_GemsBtn", &GameManager::g_GemsBtn)
        .Field("g_NoThanks", &GameManager::g_NoThanks)
        .Field("t_PopupTitle", &GameManager::t_PopupTitle)
        .Field("t_PopupMessage", &GameManager::t_PopupMessage)
        .Method("OkayPopup", &GameManager::OkayPopup)
        .Method("OkayRVPopup", &GameManager::OkayRVPopup)
        .Method("OkayGemsPopup", &GameManager::OkayGemsPopup)
        .Method("NoThanksMissionPopup", &GameManager::NoThanksMissionPopup)
        .Method("ClosePopup", &GameManager::ClosePopup);
    type.Field("g_MarsPopup", &GameManager::g_MarsPopup)
        .Field("t_MarsPopupFreeMessage", &GameManager::t_MarsPopupFreeMessage)
        .Method("OpenMarsPopup", &GameManager::OpenMarsPopup)
        .Method("OkayMarsPopup", &GameManager::OkayMarsPopup)
        .Method("CloseMarsPopup", &GameManager::CloseMarsPopup)
        .Method("ForceUnlockMars", &GameManager::ForceUnlockMars);
    type.Field("MainGameObj", &GameManager::MainGameObj)
        .Field("RVBtnObj", &GameManager::RVBtnObj)
        .Field("LiveOpsMainObj", &GameManager::LiveOpsMainObj)
        .Field("LiveOpsMainObj2", &GameManager::LiveOpsMainObj2)
        .Method("CallLiveOps", &GameManager::CallLiveOps)
        .Method("CallLiveOps2", &GameManager::CallLiveOps2);
}

// Pausing writes no close time, so play since the last one counts as time away too.
void GameManager::OnPause(bool paused) {
    // The last event goes out here as well as in OnQuit, so a session that is paused and then quit
    // logs it more than once.
    if (paused) {
        const auto analytics = AnalyticsManager::Instance();
        ReportLastEvent();
        analytics->LogBasicGAEvent("RewardedVideosWatched", static_cast<float>(analytics->RewardedVideosWatched));
    } else {
        // The call goes to the active world, which need not be Earth.
        Active()->CalculateOfflineEarnings();
    }
}

void GameManager::OnQuit() {
    StampCloseTimes();
    ReportLastEvent();
}

// The event's name is joined to the key instead of being sent as a value, so each kind of last
// event is counted as an event of its own.
void GameManager::ReportLastEvent() const {
    AnalyticsManager::Instance()->LogBasicGAEvent(Concat("LastEventBeforeSessionEnd:", NameOf(lastEvent)));
}

// Each unlocked world reports its own purchases through ReportPurchases; locked worlds are passed
// over.
void GameManager::SendGAEvents() {
    for (const Ref<WorldManager>& world : All()) {
        if (world->GetEconomy().IsUnlocked()) world->ReportPurchases();
    }
}

// This works on the singleton's LoadingObject, whatever instance it is called on, so Instance()
// has to exist by then.
void GameManager::ShowLoadingOverlay(bool shown) {
    Instance()->LoadingObject->SetActive(shown);
}

// Both nodes are needed even when isVisible is false, because the hand is moved in either case.
// OffTapHandAnimObj hides it without them.
void GameManager::OnTapHandAnimObj(bool isVisible, Ref<Node> tmpTra, Ref<Node> parentTra) {
    TapHandAnimObj->SetActive(isVisible);
    TapHandAnimObj->SetParent(parentTra);
    // The position is set after the parent, so the hand ends up beside its target whatever the
    // change of parent did to it. A target at (100, 200, 0) puts the hand at (160, 220, 0).
    TapHandAnimObj->SetPosition(tmpTra->Position() + Vec3(60, 20, 0));
}

void GameManager::OffTapHandAnimObj() {
    TapHandAnimObj->SetActive(false);
}

// IsHandShown is read here but not set, so the zoom hint can come up again on later calls until
// the flag is set elsewhere.
void GameManager::EnableHand() {
    if (DataManager::Instance()->IsHandShown) return;
    TutorialManager::Instance()->AnimateHand(tr_ZoomRight, GetText("hint_zoom"), true, true, false);
}

// The first opening also ends the tutorial: it removes the message and the hand, and
// IsTutorialComplete lets UpdateFloatingRewards start counting. Later openings, and closing, only
// switch the screen.
void GameManager::OpenBonusScreen(bool open) {
    if (const auto tutorial = TutorialManager::Instance(); open && !tutorial->IsBonusScreenOpened) {
        tutorial->IsBonusScreenOpened = true;
        IsTutorialComplete = true;
        tutorial->DisableMessage();
        tutorial->DisableHand();
    }
    g_BonusScreen->SetActive(open);
}

void GameManager::BlinkImage(Ref<Image> blinkImg, int loopNo) {
    // A blink that is still running is cancelled first; otherwise two tweens would drive the same
    // image's fade at once.
    Tween::CancelAll(blinkImg);
    // PingPong gets one more than loopNo, so 3 is passed on as 4. The closing fade leaves the
    // image at 0, so it has to be faded in again before it can be seen.
    Tween::Fade(blinkImg, 0.5f, 0.1f).Delay(0.3f).PingPong(loopNo + 1).OnComplete([blinkImg] {
        Tween::Fade(blinkImg, 0, 0.3f);
    });
}

void GameManager::DisableObjectAfterSomeTime(Ref<Node> g, float time) {
    // A node that is already hidden, itself or through a parent, gets no timer.
    if (!g->ActiveInHierarchy()) return;
    Invoke(time, [g] {
        // The node may be destroyed during the wait, hence the second check. One that is hidden
        // and shown again in the meantime is still switched off when the time is up.
        if (g) g->SetActive(false);
    });
}

}  // namespace game
