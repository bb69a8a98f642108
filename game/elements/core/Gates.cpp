/*
 * Evaluates an element's unlock conditions and words them for the locked card. Property setters
 * reach For, which creates a gate when an asset first mentions its rule; AreMet and Text then read
 * live values through the rules. With no required gates, AreMet is true.
 */
#include "game/elements/core/Gates.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/elements/core/ElementBase.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"

namespace game {

using namespace engine;

GateReading Gates::OwnedOf(const ElementBase& element) {
    return {static_cast<float>(element.GetSavedElements()), element.ElementName_Key};
}

bool Gates::AreMet() const {
    return std::ranges::all_of(gates_, &Gate::IsMet);
}

std::string Gates::Text() const {
    std::string text = GetText("activates_at") + " ";
    for (const Gate& gate : gates_) {
        // Yes-or-no gates count for AreMet but have no number to print.
        if (!gate.isRequired || gate.rule->threshold.empty()) continue;
        const GateReading reading = gate.rule->read(gate.rule->position);
        const std::string needed = reading.isAbbreviated ? DataManager::GetString(gate.needed) : ToText(gate.needed);
        const std::string entry = GetText("gate_needed", {needed, GetText(reading.nameKey)});
        text += Concat(" ", gate.IsMet() ? Concat("<color=#5DE399>", entry, "</color>") : entry, " |");
    }
    return TrimEnd(text, "|");
}

// Sorting by the rule's address gives the table's order, because one family's rules lie in one
// array. The flag and the threshold may arrive in either order and still share a gate. The
// reference lasts only until the next insertion.
Gates::Gate& Gates::For(const GateRule& rule) {
    const auto place = std::ranges::lower_bound(gates_, &rule, {}, &Gate::rule);
    if (place != gates_.end() && place->rule == &rule) return *place;
    return *gates_.insert(place, {.rule = &rule, .needed = rule.threshold.empty() ? 1.f : 0.f});
}

}  // namespace game
