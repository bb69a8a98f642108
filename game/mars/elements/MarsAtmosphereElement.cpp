/*
 * Ties a first-stage shield to its objects in GameManagerMars, which are looked up by the
 * element's index. LoadElements divides those objects between the planet and the pool, and
 * IsComplete later reads an empty pool as a finished shield, so loading has to come before that
 * check. Gates look at the activation of a creation element or at the owned units of other
 * shields.
 */
#include "game/mars/elements/MarsAtmosphereElement.h"

#include "engine/core/Format.h"
#include "game/elements/core/SlotPool.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/mars/GameManagerMars.h"
#include "game/mars/MarsHud.h"
#include "game/presentation/text/LocalizationManager.h"

namespace game {

using namespace engine;

namespace {

// Gives 1 or 0, so that a yes-or-no condition fits the same numeric reading as an owned count.
GateReading Activated(int position) {
    return {GameManagerMars::Instance()->Elements[position]->IsActivated() ? 1.f : 0.f};
}

GateReading Shield(int position) {
    return Gates::OwnedOf(*GameManagerMars::Instance()->AtmosphereElements[position]);
}

// The last column is a position in Elements for Activated and in AtmosphereElements for Shield, so
// both lists must keep their order.
constexpr GateRule kGates[] = {
    {"IsLifeSupportUnlockRequired", "", &Activated, 2},
    {"IsMinimumMagneticRequired", "MinimumMagneticRequired", &Shield, 0},
    {"IsMinimumPlasmaRequired", "MinimumPlasmaRequired", &Shield, 1},
    {"IsMinimumElectroRequired", "MinimumElectroRequired", &Shield, 2},
    {"IsMinimumCosmicRequired", "MinimumCosmicRequired", &Shield, 3},
};

}  // namespace

void MarsAtmosphereElement::Describe(TypeBuilder<MarsAtmosphereElement>& type) {
    type.Base<ProtectionElement>();
    Gates::Describe<kGates>(type);
}

const NodeList& MarsAtmosphereElement::Objects() const {
    return GameManagerMars::Instance()->AtmosphereObjects[index];
}

// Hands out the manager's own list, so what a caller takes from it is gone for IsComplete as well.
NodeList& MarsAtmosphereElement::Pool() const {
    return GameManagerMars::Instance()->AtmosphereElementsNotActivated[index];
}

void MarsAtmosphereElement::Initialize() {
    const auto ui = UIManagerMars::Instance();
    CreateCard(ui->g_ProtectionTemplate, ui->t_ProtectionParent);
}

// With 10 objects and 4 owned units, 4 are switched on and 6 go into the pool.
void MarsAtmosphereElement::LoadElements() {
    FillPool(Pool(), Objects(), GetSavedElements(), [](Node& object) { object.SetActive(true); });
}

Sprite MarsAtmosphereElement::LockedIcon() const {
    return GameManagerMars::Instance()->DisableAtmpsphereElementIcon;
}

std::string MarsAtmosphereElement::LockedText() const {
    // The first shield names its single condition directly instead of using the translated
    // requirement text.
    if (index == 0) return Concat(GetText("activates_at"), " ", GetText("Life_Support"));
    return FindAndReplaceElement(LocalisedDisableText());
}

std::string MarsAtmosphereElement::FindAndReplaceElement(std::string text) {
    static constexpr Phrase kNames[] = {
        {"Life Support", "Life_Support"},
        {"Magentic Shield Elements", "MAGNETIC_SHIELD"},
        {"Plasma Shield Elements", "PLASMA_SHIELD"},
        {"ElectroStatic Shield Elements", "ELECTROSTATIC_SHIELD"},
        {"Cosmic Shield Elements", "COSMIC_RAY_SHIELD"},
        {"UV Protection Shield", "UV_PROTECTION_SHIELD"},
    };
    return Localise(std::move(text), kNames);
}

void MarsAtmosphereElement::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects(Ref(this));
}

}  // namespace game
