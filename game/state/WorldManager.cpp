/*
 * Carries out the work that the worlds share: finding a world's manager, loading it in stages,
 * producing energy and reporting purchases. A manager enters itself in a static table when
 * constructed, and Of and All read that table. Initialize starts a routine that runs the derived
 * class's stages and then calls CheckElements and OnLoaded. Energy comes in through Earn, which
 * also feeds the missions.
 */
#include "game/state/WorldManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/offers/StarterPackManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/offline/OfflineEarnings.h"

namespace game {

using namespace engine;

namespace {

Static<PerWorld<Ref<WorldManager>>> managers;

}  // namespace

UnlockCountdown::UnlockCountdown(TimeSpan left)
    : clock(Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds())),
      gems(5 * std::max(left.Hours(), 0) + 5) {}

void WorldManager::Describe(TypeBuilder<WorldManager>& type) {
    type.Field("Atmosphere", &WorldManager::Atmosphere);
}

// A second manager built for the same world would replace the first in the table.
WorldManager::WorldManager(World world) : world_(world) {
    (*managers)[world] = this;
}

Ref<WorldManager> WorldManager::Of(World world) {
    return (*managers)[world];
}

std::vector<Ref<WorldManager>> WorldManager::All() {
    std::vector<Ref<WorldManager>> all;
    for (World world : kWorlds) {
        if (const auto manager = Of(world)) all.push_back(manager);
    }
    return all;
}

void WorldManager::Earn(float energy) {
    // The balance is raised first, so mission code that reads it sees the new amount.
    GetEconomy().Energy += energy;
    CountTowardsMissions(energy);
}

void WorldManager::Initialize() {
    // The flag is not cleared after loading, which is what makes later calls do nothing.
    if (IsInitializing) return;
    IsInitializing = true;
    GameManager::Instance()->g_FirstLoadingNew->SetActive(false);
    GameManager::ShowLoadingOverlay(true);
    BuildPlanet();
    StartRoutine(LoadAndSetElements());
}

// Spread over several frames, so that the loading screen keeps moving.
Routine WorldManager::LoadAndSetElements() {
    const LoadPlan plan = PlanLoading();
    co_await Seconds(1);
    GameManager::ShowLoadingOverlay(true);
    for (const LoadStage& stage : plan.stages) {
        // Compares addresses to spot the first stage, which has already had the one-second wait.
        // Three stages therefore have two pauses.
        if (&stage != &plan.stages.front()) co_await Seconds(plan.pause);
        Guard("Loading a world", stage);
    }
    // Set before CheckElements, which does nothing until the load is complete.
    IsGameManagerLoadComplete = true;
    GameManager::ShowLoadingOverlay(false);
    CheckElements();
    OnLoaded();
}

void WorldManager::GatherSlots(const Ref<Node>& root, std::initializer_list<std::string_view> shownNames,
                               SlotsByTag slots) {
    // Showing comes before the tag test, so a node that matches both ends up hidden and listed.
    if (std::ranges::count(shownNames, root->Name()) > 0) root->SetActive(true);
    for (const auto& [tag, list] : slots) {
        if (root->Tag() != tag) continue;
        list->push_back(root);
        root->SetActive(false);
    }
    // Children are searched even under a node just hidden. Parents come before their children, and
    // that order decides the slot positions.
    for (const Ref<Node>& child : root->Children()) GatherSlots(child, shownNames, slots);
}

void WorldManager::Produce() {
    Earn(GetEconomy().Production * GameManager::Instance()->GetEnergyPerSecondMultiplier());
}

std::string WorldManager::ProductionText(bool wholeNumbers) const {
    const auto text = [&](float value) { return DataManager::GetString(value, wholeNumbers); };
    const Ref<GameManager> game = GameManager::Instance();
    const float multiplier = game->GetEnergyPerSecondMultiplier();

    if (const float boostLeft = game->EnergyGeneratedPerSecondMultiplierTimer; boostLeft > 0) {
        return Concat(text(multiplier), "X : ", ToInt(boostLeft), GetText("per_second"));
    }
    // ExtraEnergy is added after multiplying: production 10, multiplier 2 and extra 3 give 23, not
    // 26.
    const std::string rate = text(GetEconomy().Production * multiplier + DataManager::Instance()->ExtraEnergy);
    return multiplier > 1 ? Concat(text(multiplier), "X : ", rate) : rate;
}

bool WorldManager::OfferStarterPack() const {
    return StarterPackManager::Instance()->OfferIfDue(world_);
}

void WorldManager::ReportClicks(std::string_view family, std::string_view name, int clicks) {
    // Spaces are dropped from the name only: family "item", name "Blue Whale" and 3 clicks give
    // "item:BlueWhale:3".
    AnalyticsManager::Instance()->LogBasicGAEvent(
        Concat(family, ":", Replace(std::string(name), " ", ""), ":", clicks));
}

void WorldManager::CalculateOfflineEarnings() {
    OfflineEarnings::Instance()->Calculate(*this);
}

OfflineTerms WorldManager::GetOfflineTerms() const {
    return {GetEconomy().OfflineProductionHourMultiplier, GetEconomy().OfflineProductionEnergyMultiplier};
}

int WorldManager::GetOfflineMaxMinutes() const {
    // Goes through the virtual GetOfflineTerms, so a world that overrides its terms changes this
    // limit too.
    return ToInt(GetOfflineTerms().Cap().TotalMinutes());
}

}  // namespace game
