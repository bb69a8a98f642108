#pragma once

#include <string>

#include "engine/prefs/Saved.h"
#include "game/upgrades/UpgradeRow.h"

namespace game {

class SubCatagory;

// For each tier of a row that is priced in energy: its price and time, and what the popup offers.
struct ResearchReduceTimeData {
    static void Describe(engine::TypeBuilder<ResearchReduceTimeData>& type);

    engine::List<std::string> researchName, description;  // text keys
    engine::List<engine::Sprite> icon;
    engine::List<float> rewardInPercentage;  // only shown
    engine::List<float> EnergyCostOfUpgrades;
    engine::List<float> DefaultTime, timeReductionByRv;  // seconds
    engine::List<float> costToDeliverNow;                // gems; also the most that finishing early costs
};

// What sets the rows of creation elements apart from those of preservation elements.
struct ResearchKind {
    std::string_view eventPrefix, placementPrefix, refusalMessage;
};

// One element's research: tiers that are taken in order. Starting a tier pays for it and boosts the element at once;
// the next is offered when its countdown has run out. The countdown counts refreshes, not seconds.
class ResearchRow {
public:
    // How the row sits on its screen. `refreshAll` refreshes every row of its kind.
    struct Setting {
        ResearchKind kind;
        engine::Sprite gemIcon, energyIcon;
        std::function<void()> refreshAll;
    };

    static void Describe(engine::TypeBuilder<ResearchRow>& type);

    // Reads the saved progress and, unless every tier is done, makes the row.
    void Initialize(const engine::Ref<engine::Node>& list, Setting setting);
    // One step of the countdown, alone or with a refresh of the row.
    void UpgradeElement();
    void CheckElement();
    // Back to the first tier, in the save only.
    void Reset();

    int GetFinishNowGemCost(int tier) const;

    // Set by the designer, one entry for each tier
    engine::Ref<ElementBase> element;
    engine::List<engine::Sprite> IconList;
    engine::List<std::string> nameLocalizactionList;
    engine::List<float> Multiplier;
    engine::List<float> CostOfUpgrades, Timer;  // in gems and seconds; a tier at 0 is had for a video
    bool UseEnergyFlow = false;                 // the prices and times are those below instead
    ResearchReduceTimeData researchReduceTimeData;

private:
    // Progress
    engine::Saved<int> UpgradesDone() const;  // the current tier
    engine::Saved<std::string> Record() const;
    void LoadData();
    void SaveData() const;
    const engine::List<float>& Costs() const;
    const engine::List<float>& Durations() const;
    bool IsFinished() const { return !Costs().Has(UpgradesDone()); }
    bool IsFree() const { return Costs()[UpgradesDone()] <= 0; }
    bool CanStart() const;

    // The player's choices
    void OnStartTapped();
    void ApplyElementUpgrade();
    bool ApplyElementUpgradeByEnergy(std::string_view upgradeSource);
    void OpenReduceTimePopupForElement();
    void OnFinishNowBtnForElement();
    void FreeElementUpgradeApply();
    void Refuse(std::string_view how) const;
    void Start();
    void CompleteTier();
    void Report(std::string_view what, std::string_view detail = {}) const;

    // The view
    void BuildTier(int tier);
    void SetElement() const;
    void ShowPrice() const;
    void ShowIdle() const;
    // Saves the seconds left and shows them.
    void UpdateElementTimer(float secondsLeft);
    SubCatagory& CurrentView() const { return *subCatagoriesList[UpgradesDone()]; }

    engine::List<float> tmpTimer;  // seconds left
    engine::List<bool> isCompleted;
    Setting setting_;
    UpgradeRow row_;
    engine::List<engine::Ref<SubCatagory>> subCatagoriesList;
};

}  // namespace game
