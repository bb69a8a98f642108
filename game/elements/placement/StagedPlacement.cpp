/*
 * Runs purchases and grants of buildings through one routine, in which an empty `granted` means a
 * paid purchase. The units are booked at once, and the loop then plays them back on the card one
 * step at a time. Just the paid path takes energy, raises the price and saves it.
 */
#include "game/elements/placement/StagedPlacement.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "game/mars/buildings/Construction.h"

namespace game {
namespace {

constexpr float kPause = 0.001f;

}  // namespace

engine::Routine StagedPlacement::Run(StagedPlacement rules, engine::Ref<EnableObjects> host,
                                     std::optional<int> granted) {
    // A finished building takes no more units, so nothing is booked and just the host is cleared
    // away.
    if (rules.construction.IsBuilt()) {
        host->GetNode()->Destroy();
        co_return;
    }
    ElementBase& building = *rules.element;
    const Purchase purchase(rules.element, rules.category);
    // Must be read before the booking, since both booking methods raise the clicks.
    const int clicksBefore = building.NumberOfClicks();
    const int units = granted ? rules.BookGrant(purchase, *granted) : rules.BookPurchase(purchase);
    purchase.AddUnits(units);
    rules.construction.Advance();

    // A purchase of 10 units runs through without a pause, while one of 12 pauses after steps 0,
    // 2, 4, 6, 8 and 10.
    const bool isPaced = granted || units > Purchase::kBulkAbove;
    // A grant of a single unit pauses too, but leaves the button bright.
    const bool dims = rules.dimsButton && (granted ? units > 1 : isPaced);
    for (int step = 0; step < units; ++step) {
        if (dims) purchase.DimButton();
        if (!granted) building.GrowPrice();
        rules.afterEachStep();
        // The clicks already hold the final number, so the display counts up from the earlier one:
        // with 20 before, step 0 shows 21.
        rules.construction.ShowStageCount(clicksBefore + step + 1);
        purchase.ShowProgress(step, units);
        if (isPaced && step % 2 == 0) co_await engine::Seconds(kPause);
    }

    if (!granted) purchase.SavePrice();
    purchase.Finish(granted ? building.Terms().Requested() : units);
    host->GetNode()->Destroy();
}

int StagedPlacement::BookPurchase(const Purchase& purchase) const {
    // With 25 affordable and 10 left in the stage, 10 are bought and paid for.
    const int units = std::min(purchase.AmountToBuy(), construction.UnitsLeftInStage());
    purchase.ShowDrain();
    purchase.ShowPlus(units);
    purchase.Pay(units);
    return units;
}

int StagedPlacement::BookGrant(const Purchase& grant, int units) const {
    grant.ShowPlus(units);
    // The limit spans all the remaining stages, so one grant may cross from one stage into the
    // next.
    units = std::clamp(units, 0, construction.UnitsLeft());
    // Pay does this for a purchase. A grant skips Pay, as that would also take energy.
    element->NumberOfClicks() += units;
    if (logsGrants) engine::Console::Error(engine::Concat("NumberOfClicks = ", element->NumberOfClicks().Get()));
    return units;
}

}  // namespace game
