#pragma once

namespace game {

class Element;

// The steps of the first-time tutorial that are reached by owning water and land. Each happens once.
struct TutorialSteps {
    TutorialSteps() = delete;

    // Counts towards the hint to keep adding, whether or not the tap buys.
    static void BeforeWaterTapped();
    // At most one step: for the first unit, for 50 and for 100.
    static void AfterWaterBought(Element& water);
    // The world arrows, with 200 water and 100 land.
    static void IntroduceWorldsIfDue();
};

}  // namespace game
