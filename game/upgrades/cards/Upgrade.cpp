/*
 * Holds what all cards share: the designer's fields, the saved state and the label.
 * SetButtonElements works on the row that Initialize has set, so it must come second. Labels are
 * written in English and translated piece by piece.
 */
#include "game/upgrades/cards/Upgrade.h"
#include "game/state/Limits.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/elements/earth/Element.h"
#include "game/presentation/text/LocalizationManager.h"

using namespace engine;

namespace game {
namespace {

// The cards numbered below this keep the picture that their screen gave them.
constexpr int kFirstIndexWithOwnIcon = 2;

// A blank at the end of a phrase belongs to the match and is replaced with it.
constexpr std::pair<std::string_view, std::string_view> kPhrases[] = {
    {"More Energy Boost from", "more_energy_boost"},
    {"MORE OFFLINE ENERGY PRODUCTION ", "more_offline_production"},
    {"MORE TIME OFFLINE", "more_offline_time"},
    {"MORE ENERGY PRODUCTION PER TAP ON", "more_energy_tap"},
};

}  // namespace

void Upgrade::Describe(TypeBuilder<Upgrade>& type) {
    type.Field("Text", &Upgrade::Text)
        .Field("UpgradeIndex", &Upgrade::UpgradeIndex)
        .Field("CostOfUpgrade", &Upgrade::CostOfUpgrade)
        .Field("Multiplier", &Upgrade::Multiplier)
        .Field("ElementTexture", &Upgrade::ElementTexture)
        .Field("PlanetName", &Upgrade::PlanetName)
        .Field("IsFreeUpgrade", &Upgrade::IsFreeUpgrade);
}

// The key holds the index alone, without a world. Cards with equal indexes share the flag, and
// SetButtonElements hides a repeatable card by it too.
Saved<bool> Upgrade::IsApplied() const {
    return {Concat("IsUpgradeFinished_", UpgradeIndex)};
}

Saved<int> Upgrade::NumberOfClicks() const {
    return {Concat(PlanetName, "OfflineUpgrade_", UpgradeIndex), 0, ACount()};
}

void Upgrade::SetButtonElements() {
    if (!row_) return;
    if (IsApplied()) return row_.HideSoon();
    row_.SetText("Text", Caption());
    if (UpgradeIndex >= kFirstIndexWithOwnIcon) row_.SetIcon(ElementTexture);
    // Touches both buttons, so even a row that never offers a video needs a "WatchButton".
    row_.OfferAs(IsFreeUpgrade);
}

// Phrases go first, each working on the result of the one before, and element names last.
std::string Upgrade::Translate(std::string label) {
    for (const auto& [english, key] : kPhrases) label = Replace(label, english, GetText(key));
    return Element::FindAndReplaceElement(std::move(label));
}

}  // namespace game
