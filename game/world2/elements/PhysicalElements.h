#pragma once

#include "game/world2/elements/World2Element.h"

// The two layers of the physical globe.
namespace game {

// One of the five oceans, which may need units of the others.
class OceanElement : public World2Element {
public:
    static void Describe(engine::TypeBuilder<OceanElement>& type);

    void Initialize() override;
    PurchaseCategory Category() const override;

private:
    void OnFirstOpened() override;
    float PurchaseTarget() const override { return ClampedTarget(); }
};

// One of the seven landmasses. Once it is open, so are its countries and its political map.
class ContinentsGeoElement : public World2Element {
public:
    static void Describe(engine::TypeBuilder<ContinentsGeoElement>& type);

    void Initialize() override;
    void LoadElements() override;
    PurchaseCategory Category() const override;
};

class Ocean final : public OceanElement {};
class ContinentsGeo final : public ContinentsGeoElement {};

}  // namespace game
