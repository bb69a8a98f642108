/*
 * Gives each of the seventeen preservation elements a type of its own, told apart by the key that
 * it passes to the constructor. SurfaceElement keeps that key and looks under it for an early
 * price when the card is created. The rules of buying, limits and loading all come from
 * PreservationElement, and two of the kinds merely log a line before they pass a call on.
 */
#pragma once

#include "engine/core/Console.h"
#include "game/elements/earth/PreservationElement.h"

// The preservation elements, in the order of GameManager::PreservationElements.
namespace game {

// Formed on Land
struct Plains final : PreservationElement {
    // The key has to match the early save letter for letter, or the old price is not found. It is
    // kept as a string_view, so it must outlive the element, as a literal does.
    Plains() : PreservationElement("CurrentPlainsEnergyBoostCostAdded") {}
    void AddElement() override {
        engine::Console::Log("Plains_______");
        // Without this call a tap would write the log line and buy nothing.
        PreservationElement::AddElement();
    }
};
struct Plateaus final : PreservationElement {
    Plateaus() : PreservationElement("CurrentPlateausEnergyBoostCostAdded") {}
};
struct Mountains final : PreservationElement {
    Mountains() : PreservationElement("CurrentMountainsEnergyBoostCostAdded") {}
};

// Formed on Soil
struct Silt final : PreservationElement {
    Silt() : PreservationElement("CurrentSiltEnergyBoostCostAdded") {}
    void Initialize() override {
        engine::Console::Log("Slit Initialize");
        // The card is created in here, so an override that leaves this out has none.
        PreservationElement::Initialize();
    }
};
struct Sand final : PreservationElement {
    Sand() : PreservationElement("CurrentSandEnergyBoostCostAdded") {}
};
struct Clay final : PreservationElement {
    Clay() : PreservationElement("CurrentClayEnergyBoostCostAdded") {}
};

// Formed on MicroOrganism
struct Fungi final : PreservationElement {
    // Stands at position 6, counted from Plains as 0, with Algae next at 7. The grant of algae to
    // old saves finds both by these numbers.
    Fungi() : PreservationElement("CurrentFungiEnergyBoostCostAdded") {}
};
struct Algae final : PreservationElement {
    Algae() : PreservationElement("CurrentAlgaeEnergyBoostCostAdded") {}
};
struct Bacteria final : PreservationElement {
    Bacteria() : PreservationElement("CurrentBacteriaEnergyBoostCostAdded") {}
};

// Formed on Plant
struct Herbs final : PreservationElement {
    Herbs() : PreservationElement("CurrentHerbsEnergyBoostCostAdded") {}
};
struct Shrubs final : PreservationElement {
    Shrubs() : PreservationElement("CurrentShrubsEnergyBoostCostAdded") {}
};
struct Trees final : PreservationElement {
    Trees() : PreservationElement("CurrentTreesEnergyBoostCostAdded") {}
};

// Formed on Animals
struct Fish final : PreservationElement {
    Fish() : PreservationElement("CurrentFishEnergyBoostCostAdded") {}
};
struct Birds final : PreservationElement {
    Birds() : PreservationElement("CurrentBirdsEnergyBoostCostAdded") {}
};
struct Reptiles final : PreservationElement {
    Reptiles() : PreservationElement("CurrentReptilesEnergyBoostCostAdded") {}
};
struct Amphibians final : PreservationElement {
    Amphibians() : PreservationElement("CurrentAmphibiansEnergyBoostCostAdded") {}
};
struct Mammals final : PreservationElement {
    Mammals() : PreservationElement("CurrentMammalsEnergyBoostCostAdded") {}
};

}  // namespace game
