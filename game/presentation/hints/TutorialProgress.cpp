/*
 * Reads and writes the saved steps of the tutorial. A TutorialStep holds only its numbers; Keys
 * builds the saved keys from them on each call, and the queries and setters run over that list.
 * One static TutorialProgress holds the remaining keys and applies the changes that touch many
 * steps at once.
 */
#include "game/presentation/hints/TutorialProgress.h"

#include "engine/core/Static.h"

namespace game {

using namespace engine;

namespace {
Static<TutorialProgress> progress;
}

StepState TutorialStep::State() const {
    // Keys leaves out families whose number is 0, so kOtherWorldsSpare, with 0 and 5, answers from
    // the second family.
    return Keys().front();
}

bool TutorialStep::AnyIs(StepState state) const {
    return std::ranges::any_of(Keys(), [&](StepState saved) { return saved == state; });
}

bool TutorialStep::AllAre(StepState state) const {
    return std::ranges::all_of(Keys(), [&](StepState saved) { return saved == state; });
}

void TutorialStep::Set(StepState state) const {
    for (const auto& key : Keys()) key.Set(state);
}

void TutorialStep::CreateIfAbsent() const {
    // Writes back what was read: a stored value stays the same, and a missing key is created with
    // its default.
    for (const auto& key : Keys()) key.Set(key.Get());
}

std::vector<Saved<StepState>> TutorialStep::Keys() const {
    std::vector<Saved<StepState>> keys;
    for (size_t family = 0; family < numbers_.size(); ++family) {
        // kMission, with 4 and 0, gives only world1TutorialLevel4, while kPrestige, with 7 and 6,
        // gives world1TutorialLevel7, world2TutorialLevel6 and world3TutorialLevel6.
        if (numbers_[family] > 0)
            keys.emplace_back(fmt::format("world{}TutorialLevel{}", family + 1, numbers_[family]));
    }
    return keys;
}

TutorialProgress& TutorialProgress::Get() {
    return *progress;
}

void TutorialProgress::CreateIfAbsent() {
    for (const Saved<int>* key : {&SelectWorld, &LiveOpsTutorialLevel, &LiveOpsTutorialLevel2, &LevelUpHand})
        key->Set(key->Get());
    for (const TutorialStep& step : kBeginning) step.CreateIfAbsent();
    kPrestige.CreateIfAbsent();
}

void TutorialProgress::SkipBeginning() {
    SelectWorld = 0;
    PinchNZoom = 3;
    CreateWater = 5;
    LiveOpsTutorialLevel = 2;
    LiveOpsTutorialLevel2 = 2;
    for (const TutorialStep& step : kBeginning) step.Set(StepState::Skipped);
}

void TutorialProgress::SkipAll() {
    SkipBeginning();
    kPrestige.Set(StepState::Skipped);
    LevelUpHand = 1;
}

}  // namespace game
