/*
 * Decides whether a gated Mars card appears locked or on offer, and handles the moment it first
 * becomes available. CheckGates picks the view and returns the gate result, which the calling card
 * combines with its own buying conditions.
 */
#include "game/mars/elements/GatedElement.h"

#include "engine/core/Guard.h"
#include "game/presentation/hud/WorldHud.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

void GatedElement::Describe(TypeBuilder<GatedElement>& type) {
    type.Base<Populous>();
}

GateReading GatedElement::MarsIsUnlocked(int) {
    return {Economy(World::Mars).IsUnlocked() ? 1.f : 0.f};
}

bool GatedElement::CheckGates(int amount) {
    // Read ahead of the guarded drawing, so the returned answer does not depend on how the drawing
    // goes. A card whose gates are met but which is maxed gets neither view here.
    const bool areMet = gates.AreMet();
    Guard("Checking a Mars card", [&] {
        ShowMultiplier();
        if (!areMet) {
            ShowLocked(GameManager::Instance()->DisableElementIcon, gates.Text());
        } else if (!IsMaxed()) {
            ShowAvailable(amount);
        }
    });
    return areMet;
}

void GatedElement::ShowAvailable(int amount) {
    ShowUnlocked();
    ShowOffer(amount);
    if (!OffersMake100()) {
        HideMake100();
    } else if (IsActivated()) {
        ShowGemsOffer();
    }
    // Opening a tab checks every card again, so the activation is saved first.
    if (!Activate()) return;
    BringIntoView();
    if (index >= 1) AnnounceUnlock();
}

void GatedElement::BringIntoView() {
    WorldHud::Of(GetWorld())->OpenCreationScreen();
}

std::string GatedElement::FindAndReplaceElement(std::string text) {
    static constexpr Phrase kNames[] = {
        {"Population", "population"},
        {"Climate", "Climate"},
        {"Advance AI", "Advance_AI"},
        {"Aliens", "Aliens"},
        {"Forces", "Forces"},
        {"Infrastructure", "Infrastructure"},
        {"Life Support", "Life_Support"},
        {"Power", "Power"},
        {"Production", "Production"},
    };
    return Localise(std::move(text), kNames);
}

}  // namespace game
