/*
 * Turns a building's saved stage index and click count into what the player sees on the planet and
 * on the card. Advance converts filled clicks into finished stages, and PlaceStages poses the
 * model from the same two values through ProgressOf. FindStages has to run first, because it
 * collects the nodes and starting positions that PlaceStages and LookAtStage use; until then those
 * two find no stage to move or zoom in on.
 */
#include "game/mars/buildings/Construction.h"

#include <numeric>

#include "engine/core/Format.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/mars/GameManagerMars2.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStartingWidth = 0.55f;
constexpr float kSunkenShare = 0.6f;

// Takes the highest vertex and applies only the Shape node's own vertical scale. The search starts
// at 0, so a mesh that lies wholly below its origin has no height.
float HeightOf(const Node& stage) {
    const Ref<Node> shape = stage.Child("Model")->Child("Shape");
    float top = 0;
    for (const auto& vertex : shape->Get<MeshRenderer>()->GetMesh()->GetGeometry().vertices) {
        top = std::max(top, vertex.position.y);
    }
    return top * shape->LocalScale().y;
}

}  // namespace

// The count

int Construction::TotalNumberOfClicks() const {
    return std::accumulate(SubElementMaxNo.begin(), SubElementMaxNo.end(), 0);
}

int Construction::UnitsLeftInStage() const {
    return IsBuilt() ? 0 : std::max(SubElementMaxNo[SubElementIndex()] - element_.NumberOfClicks(), 0);
}

// With stages of 10, 20 and 30 units, index 1 and 5 clicks, this gives 15 + 30 = 45. A finished
// building gives 0, as the loop has no stage to visit.
int Construction::UnitsLeft() const {
    int left = UnitsLeftInStage();
    for (int stage = SubElementIndex() + 1; stage < SubElementMaxNo.Count(); ++stage) left += SubElementMaxNo[stage];
    return left;
}

// Surplus clicks carry over: 12 clicks on stages of 10 and 20 finish the first and leave 2 in the
// second. The subtraction must come before the index moves, because it looks up the size of the
// stage being finished. IsMaxedFunc runs on every call for a finished building, so it has to bear
// repetition.
void Construction::Advance() {
    while (!IsBuilt() && UnitsLeftInStage() == 0) {
        if (!IsMarsHighway) element_.NumberOfClicks() -= SubElementMaxNo[SubElementIndex()];
        SubElementIndex() += 1;
    }
    if (IsBuilt()) IsMaxedFunc();
}

float Construction::ProgressOf(int stage) const {
    const int current = SubElementIndex();
    if (IsBuilt() || stage < current) return 1;
    if (stage > current) return 0;
    return Clamp01(static_cast<float>(element_.NumberOfClicks()) / static_cast<float>(SubElementMaxNo[stage]));
}

// The planet

void Construction::FindStages() {
    const Ref<Node> planet = GameManagerMars2::Instance()->g_MarsMainObject;
    const Ref<Node> site = planet->FindDescendant(element_.ElementName);
    if (!site) throw std::out_of_range("The planet has no " + element_.ElementName);
    Scaffold = planet->FindDescendant(element_.ElementName + "Scaffold");
    if (IsMarsHighway) {
        MarsHighwayMaterial = site->Get<MeshRenderer>()->GetMaterial();
    } else {
        SubElementTraList = site->Children();
        SubElementStartPos.clear();
        for (const Ref<Node>& stage : SubElementTraList) {
            // At the full depth a low stage would stay out of sight for most of its units.
            const float depth = std::min(SubElementPosDiff, HeightOf(*stage) * kSunkenShare);
            // A SubElementPosDiff of 5 and a stage 2 high give a depth of min(5, 1.2) = 1.2.
            SubElementStartPos.push_back(-stage->Up() * depth);
        }
    }
    PlaceStages();
}

void Construction::PlaceStages() const {
    // The cutoff falls as units are bought: 25 of 100 give 0.75, and a finished highway gives 0.
    if (MarsHighwayMaterial) MarsHighwayMaterial->SetFloat("_Cutoff", 1 - ProgressOf(0));
    if (Scaffold) Scaffold->SetActive(ProgressOf(0) > 0 && !IsBuilt());
    for (int i = 0; i < SubElementTraList.Count(); ++i) {
        const float progress = ProgressOf(i);
        SubElementTraList[i]->SetLocalPosition(Lerp(SubElementStartPos[i], SubElementEndPos, progress));
        const float width = std::lerp(kStartingWidth, 1.f, progress);
        SubElementTraList[i]->Child("Model")->SetLocalScale({width, 1, width});
        SubElementTraList[i]->SetActive(progress > 0);  // what lies underground need not be drawn
    }
}

void Construction::LookAtStage() const {
    const auto mars = GameManagerMars2::Instance();
    if (element_.NumberOfClicks() < 1) mars->isZoomIn = false;
    // A highway never fills this list, and a finished building's index is no longer that of a
    // stage, so the lookup is checked first.
    if (SubElementTraList.Has(SubElementIndex())) mars->ZoomInFlag(SubElementTraList[SubElementIndex()]);
}

void Construction::LookAwayIfBuilt() const {
    if (IsBuilt() && !IsMarsHighway) GameManagerMars2::Instance()->ZoomOutFlag();
}

// The card

void Construction::ShowStageCount(int clicks) const {
    // In a finished building the index equals the number of stages, so it is held at the last one.
    // At least one stage must be configured.
    const int size = SubElementMaxNo[std::min<int>(SubElementIndex(), SubElementMaxNo.Count() - 1)];
    element_.SetText("ActiveParent/NumberOfUnits", Concat(clicks, "/", size));
    element_.Part("ActiveParent/bgNumberOfUnitsBG/bgNumberOfUnits")->Get<Image>()->fillAmount =
        Clamp01(static_cast<float>(clicks) / static_cast<float>(size));
}

void Construction::ShowStageLabel() const {
    element_.SetText("TargetText", Concat(SubElementIndex().Get(), "/", MaxLimit));
}

}  // namespace game
