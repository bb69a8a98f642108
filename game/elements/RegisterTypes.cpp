/*
 * Adds the element classes, grouped by kind, and ElementSlider to the registry that the caller
 * passes in. A new element class has to join one of these lists to become known there; the
 * abstract bases are not listed.
 */
#include "game/elements/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/elements/earth/AtmosphereKinds.h"
#include "game/elements/earth/CreationKinds.h"
#include "game/elements/earth/ElementSlider.h"
#include "game/elements/earth/PreservationKinds.h"

namespace game {

void RegisterElementTypes(engine::TypeRegistry& registry) {
    registry.Add<Water, Land, Soil, MicroOrganism, Plant, Animals, Humans, AI, God>();
    registry.Add<Plains, Plateaus, Mountains, Silt, Sand, Clay, Fungi, Algae, Bacteria>();
    registry.Add<Herbs, Shrubs, Trees, Fish, Birds, Reptiles, Amphibians, Mammals>();
    registry.Add<ExoSphere, ThermoSphere, MesoSphere, StratoSphere, TropoSphere>();
    registry.Add<ElementSlider>();
}

}  // namespace game
