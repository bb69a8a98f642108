#pragma once

#include "engine/core/Math.h"
#include "game/elements/core/ElementBase.h"

namespace game {

// How far a building of the second Mars stage has come, and how that shows on the planet and on its card.
//
// Each stage takes a number of units, and is a child of the building's node that rises out of the ground as they are
// bought, inside a scaffold that stands from the first unit until the building is complete. The element's
// NumberOfClicks counts the units of the current stage. A highway has one stage, which its material reveals, and keeps
// its count when that is finished.
class Construction {
public:
    explicit Construction(const ElementBase& element) : element_(element) {}
    virtual ~Construction() = default;

    // The current stage, which is also the number of finished ones.
    engine::Saved<int> SubElementIndex() const { return {"SubElementIndex" + element_.ElementName}; }
    bool IsBuilt() const { return SubElementIndex() >= SubElementMaxNo.Count(); }
    GateReading FinishedStages() const { return {static_cast<float>(SubElementIndex()), element_.ElementName_Key}; }
    // These go by stage and clicks, which no disaster lowers.
    int UnitsLeftInStage() const;
    int UnitsLeft() const;

    // Finishes every stage that the clicks have filled.
    void Advance();
    // Marks the building complete, and freezes its card.
    virtual void IsMaxedFunc() = 0;
    // The card's bar, at so many units of the current stage, or of the last one in a finished building.
    void ShowStageCount(int clicks) const;

    // Set by the designer
    engine::List<int> SubElementMaxNo;  // the units of each stage
    float SubElementPosDiff = 0;        // how deep a stage lies before it is begun
    engine::Vec3 SubElementEndPos{0};
    int MaxLimit = 100;  // what the stage label counts up to
    bool IsMarsHighway = false;

protected:
    int TotalNumberOfClicks() const;
    // Finds the building's node on the planet.
    void FindStages();
    void PlaceStages() const;
    void ShowStageLabel() const;

    // Around a purchase: the camera closes in on the stage, and returns once the building stands.
    void LookAtStage() const;
    void LookAwayIfBuilt() const;

private:
    float ProgressOf(int stage) const;

    const ElementBase& element_;
    NodeList SubElementTraList;
    engine::List<engine::Vec3> SubElementStartPos;
    engine::Ref<engine::Material> MarsHighwayMaterial;
    engine::Ref<engine::Node> Scaffold;  // beside the stages, so that it stays where it stands
};

}  // namespace game
