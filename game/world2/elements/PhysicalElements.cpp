/*
 * Ties the oceans and continents of the physical globe to their unlock gates, cards and purchase
 * categories, and leaves the check and the buying to World2Element. Two rule tables pair field
 * names with a reading of the units owned, looked up by position in the game manager's lists, and
 * Describe hands each table to Gates together with the base fields. Oceans can wait on oceans
 * alone, continents on both kinds. The two also differ in the cutoff that a purchase drives their
 * material to.
 */
#include "game/world2/elements/PhysicalElements.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/UIManagerWorld2.h"

namespace game {

using namespace engine;

namespace {

GateReading OwnedOfOcean(int position) {
    return Gates::OwnedOf(*GameManagerWorld2::Instance()->OceanElements[position]);
}

GateReading OwnedOfContinent(int position) {
    return Gates::OwnedOf(*GameManagerWorld2::Instance()->ContinentsGeoElements[position]);
}

// The last number, not the place of the row, is the index into OceanElements, so it has to follow
// the order of that list.
constexpr GateRule kOceanGates[] = {
    {"IsPacificNeeded", "PacificNeeded", &OwnedOfOcean, 0},   {"IsAtlanticNeeded", "AtlanticNeeded", &OwnedOfOcean, 1},
    {"IsIndianNeeded", "IndianNeeded", &OwnedOfOcean, 2},     {"IsArticNeeded", "ArticNeeded", &OwnedOfOcean, 3},
    {"IsSouthernNeeded", "SouthernNeeded", &OwnedOfOcean, 4},
};

constexpr GateRule kContinentGates[] = {
    {"IsPacificOceanNeeded", "PacificOceanNeeded", &OwnedOfOcean, 0},
    {"IsAtlanticOceanNeeded", "AtlanticOceanNeeded", &OwnedOfOcean, 1},
    {"IsIndianOceanNeeded", "IndianOceanNeeded", &OwnedOfOcean, 2},
    {"IsArcticOceanNeeded", "ArcticOceanNeeded", &OwnedOfOcean, 3},
    {"IsSouthernOceanNeeded", "SouthernOceanNeeded", &OwnedOfOcean, 4},
    {"IsAfricaNeeded", "AfricaNeeded", &OwnedOfContinent, kAfrica},
    {"IsAsiaNeeded", "AsiaNeeded", &OwnedOfContinent, kAsia},
    {"IsSouthAmericaNeeded", "SouthAmericaNeeded", &OwnedOfContinent, kSouthAmerica},
    {"IsEuropeNeeded", "EuropeNeeded", &OwnedOfContinent, kEurope},
    {"IsNorthAmericaNeeded", "NorthAmericaNeeded", &OwnedOfContinent, kNorthAmerica},
    {"IsOceaniaNeeded", "OceaniaNeeded", &OwnedOfContinent, kOceania},
};

}  // namespace

void OceanElement::Describe(TypeBuilder<OceanElement>& type) {
    Gates::Describe<kOceanGates>(type.Base<World2Element>());
}

void OceanElement::Initialize() {
    const auto hud = UIManagerWorld2::Instance();
    CreateCard(hud->g_CreationTemplateEarth2, hud->t_CreationParentEarth2);
}

PurchaseCategory OceanElement::Category() const {
    return {LastEvent::UpgradeInCreation, Milestones::Earth2_OceanUpgrades_Fired};
}

void OceanElement::OnFirstOpened() {
    UIManagerWorld2::Instance()->OpenCreationScreen();
    // The base announces only an index above 0, so the first ocean opens the screen without an
    // announcement.
    World2Element::OnFirstOpened();
}

void ContinentsGeoElement::Describe(TypeBuilder<ContinentsGeoElement>& type) {
    Gates::Describe<kContinentGates>(type.Base<World2Element>());
}

void ContinentsGeoElement::Initialize() {
    const auto hud = UIManagerWorld2::Instance();
    CreateCard(hud->g_ContinentsGeoTemplate, hud->t_ContinentsGeoParentEarth2);
}

void ContinentsGeoElement::LoadElements() {
    // This is also where a purchase ends, so loading and revealing agree: a complete continent
    // gets 1.001, where the base version would stop at 1.
    Material->SetFloat("_Cutoff", OvershootingTarget());
}

PurchaseCategory ContinentsGeoElement::Category() const {
    return {LastEvent::UpgradeInCreation, Milestones::Earth2_GeoElementUpgrades_Fired};
}

}  // namespace game
