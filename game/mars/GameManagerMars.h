#pragma once

#include "game/mars/MarsStage.h"
#include "game/mars/MarsUpgrades.h"
#include "game/mars/elements/MarsAtmosphereElement.h"
#include "game/mars/elements/MarsElement.h"
#include "game/mars/elements/MarsPreservationElement.h"
#include "game/state/Singleton.h"

namespace game {

// The first Mars stage: a planet of slots, inside five shields.
class GameManagerMars
    : public Singleton<GameManagerMars, MarsStage<MarsElement, MarsPreservationElement, MarsAtmosphereElement>> {
public:
    static void Describe(engine::TypeBuilder<GameManagerMars>& type);
    GameManagerMars() : Singleton(World::Mars) {}

    void CheckBoosts() override;
    void SufferDisaster() override;
    void AdvanceDisasterMeters(float amount) override;
    engine::List<Gift> CreationGifts() const override;
    void ReportPurchases() const override;

    NodeList MarsObjects;                      // the planet's slots
    engine::List<NodeList> AtmosphereObjects;  // those of each shield

    // Set in the scene
    engine::Ref<MarsUpgrades> CreationUpgrades;
    engine::Sprite DisableAtmpsphereElementIcon;

private:
    void BuildPlanet() override;
    void InitializeMarsObjects();
    void LoadUpgrades() override;
};

}  // namespace game
