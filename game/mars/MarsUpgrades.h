#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Delegate.h"
#include "engine/prefs/Saved.h"
#include "game/upgrades/UpgradeRow.h"

namespace game {

// A card that boosts a creation element of the first Mars stage, once.
struct MarsUpgradeCard {
    static void Describe(engine::TypeBuilder<MarsUpgradeCard>& type);

    std::string Text;                  // in English; its known phrases and element names are translated
    engine::Ref<ElementBase> Element;  // without one, the card changes nothing
    float CostOfUpgrade = 0;
    float Multiplier = 0;        // the gain, as a fraction
    bool IsFreeUpgrade = false;  // taken for a video, which has a gain of its own

    UpgradeRow row;
};

// The one-time cards of the first Mars stage. They are saved by position, so new ones go at the end.
class MarsUpgrades : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<MarsUpgrades>& type);

    void Initialize();         // builds a row for each card
    void SetButtonElements();  // gives them their labels, and hides those that were taken
    void CheckElement();

    engine::List<MarsUpgradeCard> cards;
    engine::Delegate<> CardTaken;

private:
    void ApplyUpgrade(int i);
    void FreeUpgradeApply(int i);
    void Take(int i, float fraction);

    engine::Saved<bool> IsApplied(int i) const;
    float CurrentUpgradeEnergyCost(int i) const;
};

struct NewMarsUpgrades final : MarsUpgrades {};

}  // namespace game
