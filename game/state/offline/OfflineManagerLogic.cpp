/*
 * Sells two lasting improvements to Earth's offline earnings, more hours and a larger share,
 * singly or as a combo. What is owned is read from GameManager on every refresh and not kept here,
 * so the buttons, entry points and earnings card are right only after their Refresh methods have
 * run. A purchase grants first and then goes through RefreshAfterPurchase, which updates them all
 * and closes the popup once nothing is left to sell. The time and earnings texts come from
 * GameManager's lastOffline, which OfflineEarnings fills in.
 */
#include "game/state/offline/OfflineManagerLogic.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/offline/OfflineEarnings.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

namespace {

constexpr float BgHeightWithOfferActive = 420;
constexpr float BgHeightNoOfferActive = 290;

// Like OwnsShare, this asks GameManager whichever world is active, so callers that care about the
// world test it themselves.
bool OwnsHours() {
    return GameManager::Instance()->IsOffline6HourIAP_W1_Purchased();
}

bool OwnsShare() {
    return GameManager::Instance()->IsOffline5XIAP_W1_Purchased();
}

// The colour is rich-text markup inside the string, so it shows as intended only in labels that
// interpret such tags.
std::string Highlighted(std::string_view text) {
    return Concat("<color=#67ff00>", text, "</color>");
}

// Minutes are those left over after the hours, so 90 minutes reads as 1 and 30. The unit is a
// parameter because callers use different wordings, one of them with a leading space.
std::string HoursAndMinutes(TimeSpan span, std::string_view minutesUnit) {
    return Highlighted(Concat(ToInt(span.TotalHours()), GetText("new_text_663"), " ", span.Minutes(), minutesUnit));
}

}  // namespace

void OfflineManagerLogic::Describe(TypeBuilder<OfflineManagerLogic>& type) {
    type.Field("g_OfflineManagersBanner", &OfflineManagerLogic::g_OfflineManagersBanner)
        .Field("g_OfflineManagersHUDButton", &OfflineManagerLogic::g_OfflineManagersHUDButton)
        .Field("g_OfflineManagersOfflineScreenButton", &OfflineManagerLogic::g_OfflineManagersOfflineScreenButton)
        .Field("g_OfflineManagersPopup", &OfflineManagerLogic::g_OfflineManagersPopup)
        .Field("g_Offline6HourButton", &OfflineManagerLogic::g_Offline6HourButton)
        .Field("g_Offline5XButton", &OfflineManagerLogic::g_Offline5XButton)
        .Field("g_OfflineComboButton", &OfflineManagerLogic::g_OfflineComboButton)
        .Field("t_AwayVsMaxTime", &OfflineManagerLogic::t_AwayVsMaxTime)
        .Field("g_6HourEarningObject", &OfflineManagerLogic::g_6HourEarningObject)
        .Field("g_3XMoreEarningObject", &OfflineManagerLogic::g_3XMoreEarningObject)
        .Field("g_ManagerLeaderObject", &OfflineManagerLogic::g_ManagerLeaderObject)
        .Field("t_6HourCollectedTime", &OfflineManagerLogic::t_6HourCollectedTime)
        .Field("t_3XBaseEarnings", &OfflineManagerLogic::t_3XBaseEarnings)
        .Field("t_LeaderBaseEarnings", &OfflineManagerLogic::t_LeaderBaseEarnings)
        .Field("i_6HourProgress", &OfflineManagerLogic::i_6HourProgress)
        .Field("t_bg", &OfflineManagerLogic::t_bg)
        .Method("OpenPopup", &OfflineManagerLogic::OpenPopup)
        .Method("ClosePopup", &OfflineManagerLogic::ClosePopup)
        .Method("BuyOffline6HourIAP_W1", &OfflineManagerLogic::BuyOffline6HourIAP_W1)
        .Method("BuyOffline5XIAP_W1", &OfflineManagerLogic::BuyOffline5XIAP_W1)
        .Method("BuyOfflineComboIAP_W1", &OfflineManagerLogic::BuyOfflineComboIAP_W1);
}

void OfflineManagerLogic::OnCreate() {
    // Hidden until RefreshHUDButton decides otherwise.
    SetActiveIfPresent(g_OfflineManagersHUDButton, false);
}

bool OfflineManagerLogic::IsOfferAvailable() {
    // Owning one of the two keeps the offer alive; it ends when both are owned, or when the remote
    // switch is anything but 1.
    return RemoteParameters::IsOfflineIAP_W1_Enabled == 1 && !(OwnsHours() && OwnsShare());
}

bool OfflineManagerLogic::IsAvailable() {
    return IsOfferAvailable() && ActiveWorld() == World::Earth;
}

void OfflineManagerLogic::RefreshBanner() {
    SetActiveIfPresent(g_OfflineManagersBanner, IsAvailable());
}

void OfflineManagerLogic::RefreshOfflineScreenButton() {
    SetActiveIfPresent(g_OfflineManagersOfflineScreenButton, IsAvailable());
}

// The caller says whether Earth is active, so this uses IsOfferAvailable and not IsAvailable,
// which would ask ActiveWorld itself. The button also stays hidden until the pinch tutorial step
// is reached.
void OfflineManagerLogic::RefreshHUDButton(bool isEarthActive) {
    const bool hasLearntToPinch = TutorialProgress::kPinch.IsReached();
    SetActiveIfPresent(g_OfflineManagersHUDButton, hasLearntToPinch && isEarthActive && IsOfferAvailable());
}

void OfflineManagerLogic::RefreshAllEntryPoints() {
    RefreshBanner();
    RefreshOfflineScreenButton();
    RefreshHUDButton(ActiveWorld() == World::Earth);
}

void OfflineManagerLogic::OpenPopup(int openFrom) {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    UIManager::Instance()->CloseStoreScreen();
    // Called even if the offline screen isn't open, which CloseOfflineScreen allows for.
    OfflineEarnings::Instance()->CloseOfflineScreen();
    RefreshButtons();
    SetAwayVsMaxTimeUI();
    g_OfflineManagersPopup->SetActive(true);

    constexpr const char* kWaysIn[] = {"OfflineScreen", "HUD", "Shop"};
    // The number picks the name for the event, so 1 logs OpenOfflineIapPopup_HUD. A value outside
    // 0 to 2 still opens the popup but logs nothing.
    if (openFrom >= 0 && openFrom < std::ssize(kWaysIn)) {
        AnalyticsManager::Instance()->LogBasicGAEvent(Concat("OpenOfflineIapPopup_", kWaysIn[openFrom]));
    }
}

void OfflineManagerLogic::ClosePopup() {
    g_OfflineManagersPopup->SetActive(false);
}

void OfflineManagerLogic::RefreshButtons() {
    SetActiveIfPresent(g_Offline6HourButton, !OwnsHours());
    SetActiveIfPresent(g_Offline5XButton, !OwnsShare());
    // The combo stays on offer while at least one part is missing, so a player who owns one half
    // still sees it.
    SetActiveIfPresent(g_OfflineComboButton, !(OwnsHours() && OwnsShare()));
}

void OfflineManagerLogic::BuyOffline6HourIAP_W1() {
    // The grant has to come first, since each refresh asks GameManager what is owned. The other
    // two purchases keep the same order.
    GameManager::Instance()->GrantOffline6HourIAP_W1();
    RefreshAfterPurchase();
}

void OfflineManagerLogic::BuyOffline5XIAP_W1() {
    GameManager::Instance()->GrantOffline5XIAP_W1();
    RefreshAfterPurchase();
}

void OfflineManagerLogic::BuyOfflineComboIAP_W1() {
    GameManager::Instance()->GrantOfflineComboIAP_W1();
    RefreshAfterPurchase();
}

void OfflineManagerLogic::RefreshAfterPurchase() {
    RefreshButtons();
    RefreshAllEntryPoints();
    RefreshOfflineEarningsCard();
    CloseIfBothPurchased();
}

void OfflineManagerLogic::CloseIfBothPurchased() {
    if (OwnsHours() && OwnsShare()) ClosePopup();
}

// Shows at most one of three objects: the leader for both purchases, or the one that matches a
// single purchase. Away from Earth both flags are false, so all three are hidden and the
// background takes its lower height, 290 instead of 420.
void OfflineManagerLogic::RefreshOfflineEarningsCard() {
    const bool isOnEarth = ActiveWorld() == World::Earth;
    const bool hours = isOnEarth && OwnsHours();
    const bool share = isOnEarth && OwnsShare();
    SetActiveIfPresent(g_ManagerLeaderObject, hours && share);
    SetActiveIfPresent(g_6HourEarningObject, hours && !share);
    SetActiveIfPresent(g_3XMoreEarningObject, share && !hours);
    if (t_bg) t_bg->SetHeight(hours || share ? BgHeightWithOfferActive : BgHeightNoOfferActive);

    // Share is tested first so that owning both gives the earnings line, on the leader's label.
    // The collected time is filled in only for hours alone.
    if (share) {
        SetTextIfPresent(hours ? t_LeaderBaseEarnings : t_3XBaseEarnings, BuildBaseEarningsLine());
    } else if (hours) {
        SetCollectedTimeUI();
    }
}

void OfflineManagerLogic::SetCollectedTimeUI() {
    const auto earth = GameManager::Instance();
    const TimeSpan credited = earth->lastOffline.credited;
    SetTextIfPresent(
        t_6HourCollectedTime,
        GetText("new_text_1176") + HoursAndMinutes(credited, GetText("minutes_short")) + GetText("new_text_1180"));
    if (i_6HourProgress) {
        // The bar shows credited hours against the hours the purchase allows: with a limit of 6, 3
        // credited hours fill half of it.
        i_6HourProgress->fillAmount =
            InverseLerp(0, earth->OfflineProductionHourMultiplierByIAP_W1, static_cast<float>(credited.TotalHours()));
    }
}

// Works backwards from the total paid: with a factor of 5 and 500 earned, the line reads 100 x 5 =
// 500.
std::string OfflineManagerLogic::BuildBaseEarningsLine() {
    constexpr int kFactor = GameManager::Offline5XIAP_W1_Multiplier;
    const float earned = GameManager::Instance()->lastOffline.energy;
    return Format("{0}  +{1} x <color=#5DE399>{2}</color> = <color=#5DE399>+{3}</color>", GetText("new_text_1178"),
                  DataManager::GetString(earned / kFactor), kFactor, DataManager::GetString(earned));
}

// Compares the real time away, not the credited time, with the cap in force now.
// RefreshAfterPurchase doesn't call this, so the text keeps the earlier cap until the popup or the
// offline screen is next opened.
void OfflineManagerLogic::SetAwayVsMaxTimeUI() {
    const auto earth = GameManager::Instance();
    SetTextIfPresent(
        t_AwayVsMaxTime,
        Concat(GetText("new_text_1182"), HoursAndMinutes(earth->lastOffline.away, " " + GetText("minutes_unit")),
               GetText("new_text_1183"), Highlighted(ToText(ToInt(earth->EffectiveOfflineCapHours()))),
               GetText("new_text_1184")));
}

}  // namespace game
