#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Delegate.h"
#include "engine/prefs/Saved.h"
#include "game/upgrades/UpgradeRow.h"

namespace game {

// One element's track of boost steps.
struct BoostTrack {
    static void Describe(engine::TypeBuilder<BoostTrack>& type);

    engine::Ref<ElementBase> element;
    engine::List<float> CostOfUpgrades;  // in energy; a step at 0 is had for a video
    engine::List<float> Multiplier;      // the fraction that each priced step adds

    UpgradeRow row;
};

// A world's tracks, each shown as a row that offers its next step and goes once all are taken.
class BoostList : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<BoostList>& type);

    void Initialize();
    void CheckElement();

    engine::List<BoostTrack> UpgradesForElement;
    engine::Delegate<> StepTaken;

protected:
    explicit BoostList(World world) : world_(world) {}

private:
    void SetElement(const BoostTrack& track) const;
    void ApplyUpgrade(const BoostTrack& track);
    void FreeUpgradeApply(const BoostTrack& track);
    void TakeStep(const BoostTrack& track, float fraction);
    // The number of steps taken, which is also the position of the next.
    engine::Saved<int> UpgradesDone(const BoostTrack& track) const;
    bool HasStepLeft(const BoostTrack& track) const { return track.CostOfUpgrades.Has(UpgradesDone(track)); }

    World world_;
};

class EarthUpgradesNew : public BoostList {
public:
    EarthUpgradesNew() : BoostList(World::Earth) {}
};
class MarsUpgradesNew : public BoostList {
public:
    MarsUpgradesNew() : BoostList(World::Mars) {}
};
class MarsUpgradesNew2 : public BoostList {
public:
    MarsUpgradesNew2() : BoostList(World::Mars2) {}
};
class World2Upgrades : public BoostList {
public:
    World2Upgrades() : BoostList(World::Earth2) {}
};

}  // namespace game
