#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/prefs/Saved.h"
#include "game/upgrades/UpgradeRow.h"

namespace game {

// An upgrade that a world offers as one card. Its manager calls Initialize and SetButtonElements once, and then
// CheckElement at every refresh.
class Upgrade : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<Upgrade>& type);

    // Makes or finds the card and wires its buttons.
    virtual void Initialize() = 0;
    // Gives it its label and its picture.
    void SetButtonElements();
    virtual void CheckElement() = 0;
    // The buy button.
    virtual void ApplyUpgrade() = 0;

    // Puts the known phrases of an English label into the player's language.
    static std::string Translate(std::string label);

    engine::Saved<bool> IsApplied() const;      // a one-shot card has been taken
    engine::Saved<int> NumberOfClicks() const;  // paid steps of a repeatable one

    // Set by the designer
    std::string Text;      // in English; its known phrases and element names are translated
    int UpgradeIndex = 0;  // part of its saved keys
    float CostOfUpgrade = 0;
    float Multiplier = 0;  // the gain, as a fraction
    engine::Sprite ElementTexture;
    std::string PlanetName;
    bool IsFreeUpgrade = false;  // taken for a video

protected:
    virtual std::string Caption() const { return Translate(Text); }

    UpgradeRow row_;
};

}  // namespace game
