/*
 * Shows the layers of Earth's atmosphere and sells them one unit at a time or in bulk. The shared
 * index ties a layer to its place in three lists: its scene objects, its pool of objects not yet
 * showing, and GameManager::AtmosphereElements, which the gates read. Initialize makes the card,
 * and LoadAndSetElement then brings the saved count within the limit and splits the objects
 * between planet and pool. From then on the pool tells how far the layer has come, and an empty
 * one means it is complete.
 */
#include "game/elements/earth/AtmosphereElement.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/elements/core/SlotPool.h"
#include "game/elements/earth/LegacySave.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

// This condition has no amount, so it reads as 1 or 0 and ignores its position. Element::ShowState
// raises the flag when the micro-organism card is checked with its gates met.
GateReading LifeExists(int) {
    return {GameManager::Instance()->isMicroOrganismsUnlocked ? 1.f : 0.f};
}

GateReading Layer(int position) {
    return Gates::OwnedOf(*GameManager::Instance()->AtmosphereElements[position]);
}

// The last number is a position in AtmosphereElements, from 0 for the outermost layer. The fifth
// layer has no entry, because no gate here asks for it.
constexpr GateRule kGates[] = {
    {"IsMicroOrganismUnlockRewuired", "", &LifeExists},
    {"IsMinimumExoSphereRequired", "MinimumExosphereRequired", &Layer, 0},
    {"IsMinimumThermoSphereRequired", "MinimumThermosphereRequired", &Layer, 1},
    {"IsMinimumMesoSphereRequired", "MinimumMesosphereRequired", &Layer, 2},
    {"IsMinimumStratoSphereRequired", "MinimumStratosphereRequired", &Layer, 3},
};

// Indexed by the element's index, so the order must be the same as in AtmosphereElements.
constexpr NodeList GameManager::* kObjectsByLayer[] = {
    &GameManager::ExoSphereObjects,    &GameManager::ThermoSphereObjects, &GameManager::MesoSphereObjects,
    &GameManager::StratoSphereObjects, &GameManager::TropoSphereObjects,
};

}  // namespace

void AtmosphereElement::Describe(TypeBuilder<AtmosphereElement>& type) {
    type.Base<ProtectionElement>();
    Gates::Describe<kGates>(type);
}

const NodeList& AtmosphereElement::Objects() const {
    // Static because a reference to it is returned. An index past the table gets this empty list,
    // which makes Limit() 0.
    static const NodeList kNone;
    return index < std::ssize(kObjectsByLayer) ? (*GameManager::Instance()).*kObjectsByLayer[index] : kNone;
}

NodeList& AtmosphereElement::Pool() const {
    return GameManager::Instance()->AtmosphereElementsNotActivated[index];
}

// Loading

void AtmosphereElement::Initialize() {
    legacy::AdoptPrice(*this, kind_.legacyPriceKey);
    const auto ui = UIManager::Instance();
    CreateCard(ui->g_ProtectionTemplate, ui->t_ProtectionParent);
}

void AtmosphereElement::LoadAndSetElement() {
    // The count from the old save is taken over once. Without the flag, each load would count it
    // again.
    if (!IsOldDataSimulated()) {
        legacy::CountObjects(*this, kind_.legacyObjectsKey);
        IsOldDataSimulated() = true;
    }
    // A saved 60 with only 50 objects becomes 50, so the count never claims units that have no
    // object to show.
    if (GetSavedElements() > Limit()) ForceSaveElements(Limit());
    // With 50 objects and 12 owned, 12 are switched on and 38 go to the pool. FillPool appends
    // without clearing, so loading twice would list objects twice.
    FillPool(Pool(), Objects(), GetSavedElements(), [](Node& object) { object.SetActive(true); });
}

// The card

void AtmosphereElement::Refresh() {
    ProtectionElement::Refresh();
    // Read after the base refresh, so touches follow the button's latest state.
    LetButtonTakeTouches(AddButton->interactable);
    i_Icon->color = BuyTint();
}

Sprite AtmosphereElement::LockedIcon() const {
    return GameManager::Instance()->DisableAtmpsphereElementIcon;
}

std::string AtmosphereElement::LockedText() const {
    // The outermost layer waits for life and not for a number of units, so its text is put
    // together from text keys instead of DisableText.
    if (index == 0) return Concat(GetText("activates_at"), " ", GetText("Micro_Organism"));
    // For "Activates at 50 Exo-Sphere Elements" the inner call translates the opening words, then
    // the two names are replaced and the 50 stays.
    return FindAndReplaceElement(LocalisedDisableText());
}

std::string AtmosphereElement::FindAndReplaceElement(std::string text) {
    static constexpr Phrase kNames[] = {
        {"Tropo-Sphere", "tropo_sphere"},   {"Meso-Sphere", "meso_sphere"}, {"Strato-Sphere", "strato_sphere"},
        {"Thermo-Sphere", "thermo_sphere"}, {"Exo-Sphere", "exo_sphere"},   {"Elements", "elements"},
    };
    return Localise(std::move(text), kNames);
}

void AtmosphereElement::OnStrike() {
    Tween::Shake(Camera::Main()->GetNode(), {0.07f, 0.07f, 0}, 1);
}

// Buying

// The price of one unit is enough for a tap; the purchase takes as many as it can.
void AtmosphereElement::AddElement() {
    if (!kind_.tapLog.empty()) Console::Log(kind_.tapLog);
    if (GameManager::Instance()->isWorldPopupActive) return;

    const BuyTerms terms = Terms();
    // Fullness is tested before the price, so a finished layer is not answered with the effect for
    // missing energy.
    if (terms.IsFull()) {
        IsFinished = true;
        AddButton->interactable = false;
        Console::Log("Maxed");
    } else if (terms.CanBuy(1)) {
        Buy();
    } else {
        Console::Log("Retrun here");
        NotEnoughEnergyEff();
    }
}

void AtmosphereElement::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects(Ref(this));
}

}  // namespace game
