/*
 * Sells and pays time warps, each worth the active world's production over a number of seconds. A
 * gem or free item goes from ButItem through a question to BuyOkay, and a watched video goes to
 * AddEnergyByVideo; both end in Travel, which pays first and then opens the animation with the
 * amount paid. While the animation runs, the planet's turning is sped up through the static
 * Rotate::ExtraSpeed, which a timed call sets back. Init fills the price labels and runs again
 * after a purchase.
 */
#include "game/state/timetravel/TimeTravelManager.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Guard.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"
#include "game/state/util/Views.h"
#include "game/state/view/Rotate.h"

namespace game {

using namespace engine;

namespace {

// One warp on offer. A price of 0 gems marks it as free, which changes the question's wording and
// is remembered for the tutorial.
struct Item {
    float seconds;
    int gems;
    const char* analyticsName;
};

// The position is the index that ButItem takes, and Init ties positions 0 to 2 to the labels of
// items 1 to 3, so the order must hold. The table is constexpr, so the parameters in it have to be
// compile-time constants.
constexpr Item kItems[] = {
    {RemoteParameters::Time_Travel_Item1_Seconds, RemoteParameters::Time_Travel_Item1_Cost, "Time_Warp_1"},
    {RemoteParameters::Time_Travel_Item2_Seconds, RemoteParameters::Time_Travel_Item2_Cost, "Time_Warp_2"},
    {RemoteParameters::Time_Travel_Item3_Seconds, RemoteParameters::Time_Travel_Item3_Cost, "Time_Warp_3"},
    {1000, 0, "Time_Warp_Free"},
};

// Added to the planet's own speed: at the usual 15 degrees a second it races at 655.
constexpr float kRacingDegreesPerSecond = 640;
constexpr float kRacingSeconds = 2;

// The labels leave out prestige and boost, so a warp never pays less than it promised.
std::string PromisedEnergy(float seconds) {
    return DataManager::GetString(ActiveEconomy().Production * seconds);
}

// Either label may be missing from the layout; the other is still filled.
void ShowItem(const Item& item, const Ref<Label>& value, const Ref<Label>& cost) {
    SetTextIfPresent(value, PromisedEnergy(item.seconds));
    SetTextIfPresent(cost, DataManager::GetString(item.gems));
}

}  // namespace

void TimeTravelManager::Describe(TypeBuilder<TimeTravelManager>& type) {
    type.Field("t_Item1Value", &TimeTravelManager::t_Item1Value)
        .Field("t_Item2Value", &TimeTravelManager::t_Item2Value)
        .Field("t_Item3Value", &TimeTravelManager::t_Item3Value)
        .Field("t_Item1Cost", &TimeTravelManager::t_Item1Cost)
        .Field("t_Item2Cost", &TimeTravelManager::t_Item2Cost)
        .Field("t_Item3Cost", &TimeTravelManager::t_Item3Cost)
        .Field("t_Item1ValueNew", &TimeTravelManager::t_Item1ValueNew)
        .Field("t_Item2ValueNew", &TimeTravelManager::t_Item2ValueNew)
        .Field("t_Item3ValueNew", &TimeTravelManager::t_Item3ValueNew)
        .Field("t_Item1CostNew", &TimeTravelManager::t_Item1CostNew)
        .Field("t_Item2CostNew", &TimeTravelManager::t_Item2CostNew)
        .Field("t_Item3CostNew", &TimeTravelManager::t_Item3CostNew)
        .Field("t_WatchSeconds", &TimeTravelManager::t_WatchSeconds)
        .Field("b_WatchSeconds", &TimeTravelManager::b_WatchSeconds)
        .Field("EnergyIcons", &TimeTravelManager::EnergyIcons)
        .Field("g_TimeTravelAnimObj", &TimeTravelManager::g_TimeTravelAnimObj)
        .Field("g_TimeTravelAnimFirstObj", &TimeTravelManager::g_TimeTravelAnimFirstObj)
        .Field("g_TimeTravelAnimSecondObj", &TimeTravelManager::g_TimeTravelAnimSecondObj)
        .Field("t_TimeTravelAnimInfo", &TimeTravelManager::t_TimeTravelAnimInfo)
        .Field("t_TimeTravelAnimReward", &TimeTravelManager::t_TimeTravelAnimReward)
        .Method("ButItem", &TimeTravelManager::ButItem)
        .Method("WatchAndGet", &TimeTravelManager::WatchAndGet)
        .Method("ClosePopup", &TimeTravelManager::ClosePopup);
}

// A production of 10 with a multiplier of 2 gives 1200 for 60 seconds, where the item's label,
// made without the multiplier, says 600.
float TimeTravelManager::GetTimeWarpEnergy(float time) {
    return ActiveEconomy().Production * GameManager::Instance()->GetEnergyPerSecondMultiplier() * time;
}

// Returns the same amount whether or not it is paid, so a caller can quote a warp with IsAdd
// false, or pay it and show exactly what was added.
float TimeTravelManager::AddGetTimeWarpEnergy(float time, bool IsAdd) {
    const float energy = GetTimeWarpEnergy(time);
    if (!IsAdd) return energy;
    // Only Earth's missions count a time warp as earnings.
    if (ActiveWorld() == World::Earth) {
        WorldManager::Active()->Earn(energy);
    } else {
        // Goes straight into the balance and past Earn, so whatever Earn does beyond that does not
        // happen on the other worlds.
        ActiveEconomy().Energy += energy;
    }
    return energy;
}

// The amounts follow the active world's production at this moment and do not update themselves, so
// they stay as they are until the next call.
void TimeTravelManager::Init() {
    ShowActiveEnergy(EnergyIcons);
    ShowItem(kItems[0], t_Item1Value, t_Item1Cost);
    ShowItem(kItems[1], t_Item2Value, t_Item2Cost);
    ShowItem(kItems[2], t_Item3Value, t_Item3Cost);
    ShowItem(kItems[0], t_Item1ValueNew, t_Item1CostNew);
    ShowItem(kItems[1], t_Item2ValueNew, t_Item2CostNew);
    ShowItem(kItems[2], t_Item3ValueNew, t_Item3CostNew);
    // Unlike the item labels, this one is used without a check, so the scene has to set it.
    t_WatchSeconds->SetText(PromisedEnergy(RemoteParameters::Video_TimeWarp_Seconds));
    SetActiveIfPresent(UIManager::Instance()->g_TimeWarpFreeNormal, true);
    SetActiveIfPresent(UIManager::Instance()->g_TimeWarpFreeStore, false);
}

void TimeTravelManager::ButItem(int index) {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    // BuyOkay indexes the table without a check of its own and relies on this one. An index of -1
    // or 4 makes the button's sound and nothing more.
    if (index < 0 || index >= std::ssize(kItems)) return;
    TutorialManager::Instance()->DisableHand();
    const Item& item = kItems[index];
    // A free item reads as the word for free, not as 0 diamonds.
    const std::string price = item.gems > 0 ? Concat(DataManager::GetString(item.gems), " ", GetText("diamonds"))
                                            : GetText("time_travel_offer_free");
    // Nothing is spent here. The purchase hangs on the callback, which holds the index by value
    // because it may run after this method has returned.
    GameManager::Instance()->OpenPopup(
        GetText("new_text_695") + "?",
        GetText("time_travel_offer", {GetText("time_travel"), GetText("energy"), DataManager::GetString(item.seconds),
                                      GetText("seconds"), price}),
        [this, index] { BuyOkay(index); }, true);
}

void TimeTravelManager::BuyOkay(int index) {
    const Item& item = kItems[index];
    // A purchase that fails half-way keeps what it did, and the screen is refreshed all the same.
    try {
        // The gems go first, so a refused spend pays no energy. It also leaves the method from
        // here, past the analytics event and the refresh at the end.
        if (!Gems::TrySpend(item.gems)) return;
        Travel(item.seconds);
        AnalyticsManager::Instance()->LogBasicEvent("Placement", item.analyticsName, "Time_Travel");
        // Set after Travel, so a free warp that throws on the way is not marked as taken.
        if (item.gems == 0) TutorialManager::Instance()->IsFreeTimeWarpTaken = true;
        GameManager::Instance()->lastEvent = LastEvent::PurchasedTimeTravel;
    } catch (...) {
        // The exception ends here and is only logged; gems already spent are not given back.
        Console::Log("ERROR IN TRY CATCH : " + CurrentExceptionText());
    }
    Init();
}

// The energy is paid by the callback and not by the press itself.
void TimeTravelManager::WatchAndGet() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    WatchVideo("TimeTravel", [this] { AddEnergyByVideo(); });
}

// A video's warp spends no gems, logs no purchase event here and leaves lastEvent alone.
void TimeTravelManager::AddEnergyByVideo() {
    Travel(RemoteParameters::Video_TimeWarp_Seconds);
}

// The energy is in the balance before the popup opens, since the argument is worked out before the
// call. The animation only reports it, and closing it early costs the player nothing.
void TimeTravelManager::Travel(float seconds) {
    OpenPopup(GetText("you_time_travelled"), DataManager::GetString(AddGetTimeWarpEnergy(seconds, true)));
}

void TimeTravelManager::OpenPopup(const std::string& text, const std::string& energy) {
    const auto ui = UIManager::Instance();
    // A warp can start from the time-travel screen or from the store's copies of the items, so the
    // screens are closed whichever one it was.
    ui->CloseTimeTravel();
    ui->CloseStoreScreen();
    ui->CloseSpinWheelScreen();
    GameManager::Instance()->OpenBonusScreen(false);

    t_TimeTravelAnimInfo->SetText(text);
    t_TimeTravelAnimReward->SetText(energy);
    ShowActiveEnergy(EnergyIcons);
    // The first half is chosen before the parent node is shown, or the reward left visible by the
    // last warp would show at once.
    SetRacing(true);
    g_TimeTravelAnimObj->SetActive(true);
    // This call ends the race, not ClosePopup. Without it the extra speed would stay on and the
    // reward would not appear.
    Invoke(kRacingSeconds, &TimeTravelManager::EnableSecondAnimObj);
}

void TimeTravelManager::EnableSecondAnimObj() {
    SetRacing(false);
}

// Keeps the two halves of the animation exclusive and the planet's speed in step with them.
// Rotate::OnUpdate reads the extra speed only while the planet's own speed is above 0, so on a
// device where turning is off the planet does not race.
void TimeTravelManager::SetRacing(bool racing) {
    Rotate::ExtraSpeed = racing ? kRacingDegreesPerSecond : 0;
    g_TimeTravelAnimFirstObj->SetActive(racing);
    g_TimeTravelAnimSecondObj->SetActive(!racing);
}

// Hides the animation but leaves the extra speed to the timed call from OpenPopup.
void TimeTravelManager::ClosePopup() {
    g_TimeTravelAnimObj->SetActive(false);
}

}  // namespace game
