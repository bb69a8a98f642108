#pragma once

#include "game/mars/buildings/Building.h"
#include "game/mars/elements/GatedElement.h"

// The creation and preservation buildings of the second Mars stage. Their gates ask for other buildings' stages.
namespace game {

class ColonyBuilding : public Building<GatedElement> {
public:
    static void Describe(engine::TypeBuilder<ColonyBuilding>& type);

private:
    // Starts the free grant of so many units.
    virtual void Grant(int units) = 0;

    bool CheckUnfinished() override;
    void GrantBatch(Payment payment) override;
    bool OffersMake100() const override { return UnitsLeft() > 0; }
};

class MarsElement2 : public ColonyBuilding {
public:
    void Initialize() override;

private:
    void Purchase() override;
    void Grant(int units) override;
    void BringIntoView() override;
    std::string Make100Tag() const override { return "_mars2" + ColonyBuilding::Make100Tag(); }
};

class MarsPreservationElement2 : public ColonyBuilding {
public:
    void Initialize() override;

private:
    void Purchase() override;
    void Grant(int units) override;
    void BringIntoView() override;
    std::string Make100Tag() const override { return "_w2" + ColonyBuilding::Make100Tag(); }
};

struct NewMarsElement2 final : MarsElement2 {};
struct NewMarsPreservationElement2 final : MarsPreservationElement2 {};

}  // namespace game
