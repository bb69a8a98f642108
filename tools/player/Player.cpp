/*
 * Plays the game by itself, chiefly by taps, and picks its purchases from the game's own state.
 * Play() repeats turns until a condition holds or time runs out; a turn taps the sun or clears a
 * popup, claims a mission and spends energy on what ChooseElement() prefers. Press() and
 * TapIfReachable() tap only where a Sight finds a point, so a covered button is left alone.
 * Purchase times, shunned elements and the diary carry over from turn to turn, measured on the
 * clock of Seconds().
 */
#include "tools/player/Player.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/elements/core/ProtectionElement.h"
#include "game/live/missions/MissionManagerBase.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/WorldHud.h"
#include "game/state/DataManager.h"
#include "game/state/WorldManager.h"

using namespace engine;
using namespace game;
using drive::Sight;

namespace player {
namespace {

constexpr double kTurnSeconds = 0.5;
// About a minute, at 0.5 seconds a turn.
constexpr int kTurnsBetweenUpgrades = 120;
constexpr int kMostPurchasesATurn = 8;
constexpr double kShunSeconds = 20;
constexpr int kBuyAmount = 10;
// How much sooner a purchase seems to pay for itself when it also leads to something new.
constexpr float kCuriosity = 6;
// A wait from this long on is told when it ends.
constexpr double kLongWait = 300;

// The free ways out of a popup, by the names of their buttons, best first.
constexpr std::string_view kWaysOut[] = {"ForFree", "Collect",  "Rebuild", "Start",
                                         "Close",   "NoThanks", "Okay",    "Continue"};

List<Ref<ElementBase>> ElementsOfActiveWorld() {
    return WorldManager::Active()->AllElements();
}

bool IsOpen(const ElementBase& element) {
    // Most of the second Earth waits for a continent or a country, and not only for gates.
    if (element.GetWorld() == World::Earth2) return element.IsActivated();
    return element.gates.AreMet() && element.Limit() > 0;
}

bool CanGrow(const ElementBase& element) {
    return IsOpen(element) && !element.IsMaxed() && element.Room() > 0;
}

// Fractions are cut off and hours are not padded: 3725.9 gives "1:02:05".
std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

double Player::Seconds() const {
    return Time::Real();
}

// The order follows the tutorial: a control is awaited before its first use, and the drag and the
// wheel come once turns have brought PinchNZoom to 1 or 600 seconds have passed.
void Player::PlayTutorial() {
    const TutorialProgress& progress = TutorialProgress::Get();
    driver_.WaitFor("TapToContinue");
    driver_.Tap("TapToContinue");
    driver_.WaitFor("Water/Button");
    driver_.Wait(0.5);
    driver_.Hold("Water/Button", 0.5);
    Play(600, [&] { return progress.PinchNZoom == 1; });
    driver_.Drag({{300, 900}, {450, 900}});
    driver_.Wheel(1);
    Play(1200, [] { return TutorialProgress::kWorldArrows.IsReached(); });
    driver_.Wait(8);
}

// Running out of time is no error, so a caller that needs the condition has to check it
// afterwards. An empty isDone leaves the time as the only end.
void Player::Play(double seconds, const std::function<bool()>& isDone) {
    // Time spent before this call does not count as waiting for a purchase.
    lastChanceToBuy_ = Seconds();
    for (const double end = Seconds() + seconds; Seconds() < end && !(isDone && isDone());) {
        const double nextTurn = Seconds() + kTurnSeconds;
        TakeTurn();
        // Turns start at least 0.5 seconds apart: one that took 0.2 is followed by a wait of 0.3,
        // and one that took 0.8 by none.
        driver_.Wait(std::max(0.0, nextTurn - Seconds()));
    }
}

int Player::FilledElements() const {
    // IsOpen() is asked as well because CanGrow() is also false for a locked element, which is not
    // a filled one.
    return static_cast<int>(std::ranges::count_if(
        ElementsOfActiveWorld(), [](const Ref<Element>& element) { return IsOpen(*element) && !CanGrow(*element); }));
}

// Locked elements are in the total but not among the filled, so a single one makes this false.
bool Player::IsWorldFull() const {
    return FilledElements() == ElementsOfActiveWorld().Count();
}

void Player::TakeTurn() {
    // A sun within reach means that no popup covers it, so the turn opens either with its tap or
    // with a popup.
    if (!TapIfReachable("Hud/Sun")) DismissPopups();
    if (TutorialProgress::kPrestige.State() == StepState::Showing) TapIfReachable("PrestigePlace/Prestige");
    // The mini-game's introduction locks everything else until the player has looked in.
    if (TutorialProgress::Get().LiveOpsTutorialLevel == 1 && TapIfReachable("MiniGamePlace/MiniGame")) {
        driver_.Wait(1);
        driver_.Tap("Menu/Back");
    }
    Record();
    ClaimMission();
    if (++turn_ % kTurnsBetweenUpgrades == 0) {
        TapIfReachable("LevelUpButton");
        DismissPopups();
        ChooseBuyAmount();
        BuyUpgrades();
    }
    // Kept from before the purchases, since the loop below moves lastChanceToBuy_ on with each
    // one.
    const double waitedSince = lastChanceToBuy_;
    for (int purchases = 0; purchases < kMostPurchasesATurn && BuyElement(); ++purchases) lastChanceToBuy_ = Seconds();
    // Measured on turns without a purchase too, so a wait that has not ended yet is counted.
    diary_.longestWait = std::max(diary_.longestWait, Seconds() - lastChanceToBuy_);
    // The difference is above zero only if something was bought this turn. With purchases at 1000
    // and then 1320 seconds, it prints a wait of 320.
    if (lastChanceToBuy_ - waitedSince >= kLongWait) {
        out_ << fmt::format("{:>9}  waited {:.0f} s\n", Clock(Seconds()), lastChanceToBuy_ - waitedSince);
    }
}

// True means that a tap was made, not that it had an effect.
bool Player::TapIfReachable(std::string_view target) {
    const auto point = driver_.Look().TryPoint(target);
    if (point) driver_.TapAt(*point);
    return point.has_value();
}

void Player::DismissPopups() {
    if (driver_.CanReach("Hud/Sun")) return;
    const std::vector<drive::Spot> controls = driver_.Look().Controls();
    // The names form the outer loop, so their rank decides and not the order on the screen: with
    // "Close" and "Collect" both shown, "Collect" is tapped. One call makes one tap at most.
    for (const std::string_view name : kWaysOut) {
        for (const drive::Spot& control : controls) {
            if (control.path.ends_with(fmt::format("/{}", name))) return driver_.TapAt(*control.point);
        }
    }
}

void Player::ClaimMission() {
    const auto missions = MissionManagerBase::Of(ActiveWorld());
    if (!missions || missions->CurrentMissions.empty()) return;
    const Ref<MissionBase> mission = missions->CurrentMissions[0];
    // Press() stands last because it acts: it must not run for a mission that is not claimable or
    // already claimed.
    if (!mission->IsMissionClaimable || mission->IsMissionClaimed() || !Press(mission->ClaimButton->GetNode())) return;
    ++diary_.missionsClaimed;
    driver_.Wait(kTurnSeconds);
    DismissPopups();
}

void Player::ChooseBuyAmount() {
    // The limit on taps ends the loop when the button is out of reach or the amount never comes
    // up.
    for (int taps = 0; taps < 4 && ActiveEconomy().BuyAmount != kBuyAmount; ++taps) TapIfReachable("Multiplier/Amount");
}

// Takes whatever the upgrades tab offers for energy, but for what pays only for time away.
void Player::BuyUpgrades() {
    const Ref<Node> screen = WorldHud::Active()->UpgradesScreen;
    if (!OpenTabOf(screen)) return;
    for (const Ref<Button>& button : screen->FindAllInChildren<Button>()) {
        // Looked at afresh for each button, since the purchase before may have changed the rows.
        if (!button || !button->interactable || !button->GetNode()->Active()) continue;
        const Ref<Node> node = button->GetNode();
        const Ref<Node> row = node->Parent();
        if (node->Name() != "Button" || !row->Active()) continue;
        if (row->Name() == "CapacityUpgrade" || row->Name() == "TimeUpgrade") continue;
        // The sprite under "Energy" shows the currency, and rows priced in gems are passed over.
        if (node->Child("Energy")->Get<Image>()->sprite.Name() == "emoji:💎") continue;
        if (Press(node)) {
            driver_.Wait(kTurnSeconds);
            DismissPopups();
        }
    }
}

bool Player::BuyElement() {
    const Ref<Element> element = ChooseElement();
    // The choice stands even if it cannot be paid for yet: the player saves up for it rather than
    // buy something cheaper that ranks lower.
    if (!element || !element->Terms().CanBuy(element->Terms().Amount())) return false;
    const float before = ActiveEconomy().Energy;
    if (!Press(element->AddButton->GetNode())) return false;
    // A drop in energy is the proof of a purchase. A press that brought none shuns the element for
    // 20 seconds, so that ChooseElement() turns to others instead of repeating it.
    if (ActiveEconomy().Energy < before) return true;
    shunnedUntil_[element->ElementName] = Seconds() + kShunSeconds;
    return false;
}

Ref<ElementBase> Player::ChooseElement() const {
    const List<Ref<Element>> elements = ElementsOfActiveWorld();
    List<Ref<Element>> wanted;
    for (const Ref<Element>& element : elements) {
        if (element->gates.AreMet()) continue;
        if (const Ref<Element> next = Prerequisite(*element)) wanted.push_back(next);
        // Only the first element with unmet gates is worked towards.
        break;
    }
    if (const auto missions = MissionManagerBase::Of(ActiveWorld()); missions && !missions->CurrentMissions.empty()) {
        const MissionBase& mission = *missions->CurrentMissions[0];
        if (mission.missionType == MissionType::Upgrade && !mission.IsMissionClaimable) {
            wanted.emplace_back(const_cast<Element*>(&mission.Subject()));
        }
    }

    // The sun is tapped about once a turn, so 4 energy a tap adds 8 a second.
    const float income = ActiveEconomy().Production + ActiveEconomy().TapEnergy / static_cast<float>(kTurnSeconds);
    Ref<Element> best;
    float soonest = std::numeric_limits<float>::infinity();
    for (const Ref<Element>& element : elements) {
        const auto shunned = shunnedUntil_.find(element->ElementName);
        if (!CanGrow(*element) || (shunned != shunnedUntil_.end() && shunned->second > Seconds())) continue;
        // Only a complete layer stops its disasters.
        const bool isWanted = wanted.Contains(element) || element.As<ProtectionElement>();
        const BuyTerms terms = element->Terms();
        // The seconds of income that the price takes, whatever energy is already held.
        const float saving = terms.PriceOf(terms.Amount()) / income;
        // What yields no energy is worth having once it is small change.
        const float payback = element->EnergyBoost > 0 ? terms.unitPrice / element->ProductionOf(1) : saving * 200;
        // At an income of 20, a price of 600 takes 30 seconds to save. A unit price of 60 that
        // yields 0.5 a second pays back in 120, so the delay is 150, or 30 + 120 / 6 = 50 if the
        // element is wanted.
        const float delay = saving + payback / (isWanted ? kCuriosity : 1);
        if (delay < soonest) std::tie(best, soonest) = std::pair(element, delay);
    }
    return best;
}

// Follows unmet gates back to an element that can be bought now. Gates that name no element of
// this world are skipped, and the result is null if no chain leads anywhere.
Ref<ElementBase> Player::Prerequisite(const Element& locked, int depth) const {
    constexpr int kDeepest = 12;
    const List<Ref<Element>> elements = ElementsOfActiveWorld();
    for (const Gates::Gate& gate : locked.gates.All()) {
        if (gate.IsMet()) continue;
        const std::string_view key = gate.rule->read(gate.rule->position).nameKey;
        const auto needed = std::ranges::find(elements, key, [](const auto& e) -> auto& { return e->ElementName_Key; });
        if (needed == elements.end()) continue;
        if (CanGrow(**needed)) return *needed;
        // The limit on depth ends the search even if gates wait for each other in a circle.
        if (const auto earlier = depth < kDeepest ? Prerequisite(**needed, depth + 1) : nullptr) return earlier;
    }
    return {};
}

bool Player::Press(const Ref<Node>& control) {
    if (!OpenTabOf(control)) return false;
    // A flick that lands exactly would cost the player no time either.
    if (const auto view = control->FindInParents<ScrollView>()) view->SetVerticalPosition(view->PositionOf(control));
    // Looked up after the tab and the scrolling, because both move the control. PointOn() gives a
    // point only where the press would go to this very control.
    const auto point = driver_.Look().PointOn(*control);
    if (point) driver_.TapAt(*point);
    return point.has_value();
}

// Tries the sheet's tabs, and within each the tabs that it has of its own, until the control shows.
bool Player::OpenTabOf(const Ref<Node>& control) {
    if (control->ActiveInHierarchy()) return true;
    // Tells whether the control shows afterwards. A tab that is hidden or out of reach is not
    // tapped.
    const auto tap = [&](const Ref<Node>& tab) {
        const auto point = tab->ActiveInHierarchy() ? driver_.Look().PointOn(*tab) : std::nullopt;
        if (point) driver_.TapAt(*point);
        return control->ActiveInHierarchy();
    };
    const Ref<WorldHud> hud = WorldHud::Active();
    for (const Ref<Image>& tab : hud->i_BottomUIButtons) {
        if (tap(tab->GetNode())) return true;
        for (const Ref<Button>& inner : hud->groups[0]->FindAllInChildren<Button>()) {
            // The inner tabs are told by names that start with "Show"; other buttons in the group
            // must not be pressed in passing.
            if (inner && inner->GetNode()->Name().starts_with("Show") && tap(inner->GetNode())) return true;
        }
    }
    return false;
}

void Player::Record() {
    for (const Ref<Element>& element : ElementsOfActiveWorld()) {
        if (!IsOpen(*element)) continue;
        // Inserts only on the first sight of an element, so its earliest time is kept and its line
        // is printed once.
        if (diary_.unlocked.try_emplace(element->ElementName, Seconds()).second) {
            out_ << fmt::format("{:>9}  {:<32}{:>9}/s", Clock(Seconds()), element->ElementName,
                                DataManager::GetString(ActiveEconomy().Production.Get()))
                 << std::endl;
        }
    }
}

}  // namespace player
