#pragma once

#include <array>
#include <string_view>

#include "engine/prefs/Saved.h"

namespace game {

enum class StepState { NotShown, Showing, Done, Skipped };

// One step of the tutorial. It is saved once for each family of worlds that has it, and they stay in step.
class TutorialStep {
public:
    // The step's number in the first family, and in the other two; 0 where they lack it.
    constexpr TutorialStep(int first, int others) : numbers_{first, others, others} {}

    // As the first family has it.
    StepState State() const;
    bool IsReached() const { return State() != StepState::NotShown; }
    bool AnyIs(StepState state) const;
    bool AllAre(StepState state) const;

    void Set(StepState state) const;
    void CreateIfAbsent() const;

private:
    std::vector<engine::Saved<StepState>> Keys() const;

    std::array<int, 3> numbers_;
};

// Everything that the tutorial saves, for the many places in the game that advance it.
//
//     if (!TutorialProgress::kMission.IsReached()) TutorialProgress::kMission.Set(StepState::Showing);
//     if (TutorialProgress::Get().PinchNZoom == 1) ...
struct TutorialProgress {
    static TutorialProgress& Get();

    static constexpr TutorialStep kIntro{1, 1};
    static constexpr TutorialStep kFirstPurchase{2, 2};
    static constexpr TutorialStep kPinch{3, 3};
    static constexpr TutorialStep kMission{4, 0};
    static constexpr TutorialStep kSpare{5, 4};  // only ever created and skipped
    static constexpr TutorialStep kWorldArrows{6, 0};
    static constexpr TutorialStep kOtherWorldsSpare{0, 5};
    static constexpr TutorialStep kPrestige{7, 6};
    static constexpr std::array kBeginning = {kIntro, kFirstPurchase, kPinch,           kMission,
                                              kSpare, kWorldArrows,   kOtherWorldsSpare};

    // Gives every key that has never been written its first value.
    void CreateIfAbsent();
    bool IsAskedToKeepAdding() const { return CreateWater == 3 || CreateWater == 4; }

    // For a returning player, who still meets the prestige step.
    void SkipBeginning();
    // After a prestige.
    void SkipAll();

    engine::Saved<int> SelectWorld{"SelectWorld", -1};  // -1 before the choice, 0 Earth, 1 the second Earth
    engine::Saved<int> TutorialLevel{"TutorialLevel"};
    engine::Saved<int> CreateWater{"CreateWater"};  // 1 the hint shows, 2 held, 3 and 4 keep adding, 5 done
    engine::Saved<int> PinchNZoom{"PinchNZoom"};    // 1 the drag hint shows, 2 the pinch hint, 3 done
    engine::Saved<int> GodHide{"GodHide"};          // 1 after a prestige
    engine::Saved<int> EarthEnergy{"EarthEnergy"};  // 1 once the intro's panels have closed
    engine::Saved<int> LevelUpHand{"LevelUpHand"};  // 1 once the level bar has shown its hand
    engine::Saved<int> LiveOpsTutorialLevel{"LiveOpsTutorialLevel"};  // 1 the hand is at the mini-game, 2 entered
    engine::Saved<int> LiveOpsTutorialLevel2{"LiveOpsTutorialLevel2"};
};

}  // namespace game
