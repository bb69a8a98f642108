/*
 * Holds the three element lists of a Mars stage and applies the same loading and refreshing to
 * each, whatever the concrete types. PlanLoading fills the lists' cards in stages, with the
 * upgrades last. From then on there are two kinds of refresh: CheckElements goes through all the
 * lists, while CheckEnergies touches only the list on the open screen. Both do nothing until
 * IsGameManagerLoadComplete is set.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "game/mars/MarsManager.h"

namespace game {

// A Mars manager with its three lists of elements, which it loads and keeps up to date.
template <class Creation, class Preservation, class Protection>
class MarsStage : public MarsManager {
public:
    static void Describe(engine::TypeBuilder<MarsStage>& type) {
        type.template Base<MarsManager>()
            .Field("Elements", &MarsStage::Elements)
            .Field("PreservationElements", &MarsStage::PreservationElements)
            .Field("AtmosphereElements", &MarsStage::AtmosphereElements);
    }
    using MarsManager::MarsManager;

    // The order is creation, preservation, protection, each list in its scene order.
    engine::List<engine::Ref<ElementBase>> AllElements() const override {
        return Joined(Elements, PreservationElements, AtmosphereElements);
    }

    void CheckElements(bool IsForced = false) override {
        // IsForced lifts the demand that the world be active, but not the demand that loading be
        // complete.
        if (!IsGameManagerLoadComplete || !(IsForced || IsActiveWorld())) return;
        Check(Elements);
        Check(PreservationElements);
        Check(AtmosphereElements);
        CheckOfflineUpgrades();
    }

    void CheckEnergies() override {
        if (!IsGameManagerLoadComplete || !IsActiveWorld()) return;
        // Cards on the other screens may go stale meanwhile, which keeps the tick cheap;
        // CheckElements brings them up to date.
        switch (Screentype) {
            case Screens::Creation: return Refresh(Elements);
            case Screens::Preservation: return Refresh(PreservationElements);
            case Screens::Protection: return Refresh(AtmosphereElements);
            case Screens::Upgrades: return CheckOfflineUpgrades();
            default: return;
        }
    }

    // Set in the scene. Gates know the elements by their positions.
    engine::List<engine::Ref<Creation>> Elements;
    engine::List<engine::Ref<Preservation>> PreservationElements;
    engine::List<engine::Ref<Protection>> AtmosphereElements;

private:
    // The stages capture this, so the manager has to outlive its loading. LoadUpgrades is virtual,
    // so a derived stage can extend the last step without changing the plan.
    LoadPlan PlanLoading() override {
        return {.pause = 0.1f,
                .stages = {
                    [this] { Load(Elements); },
                    [this] { Load(PreservationElements); },
                    [this] { Load(AtmosphereElements); },
                    [this] { LoadUpgrades(); },
                }};
    }

    static void Load(const auto& elements) {
        // The order matters: Initialize creates the card, SetButtonElements fills it, and
        // LoadElements restores what was built. The generic lambda works on the list's own element
        // type, so LoadElements need not be virtual.
        LoadEach(elements, [](auto& element) {
            element.Initialize();
            element.SetButtonElements();
            element.LoadElements();
        });
    }
    // An element that failed to load may have no card.
    static void Check(const auto& elements) {
        for (const auto& element : elements) {
            if (element->AddButton) element->CheckElement();
        }
    }
    static void Refresh(const auto& elements) {
        for (const auto& element : elements) element->CheckEnergy();
    }
};

}  // namespace game
