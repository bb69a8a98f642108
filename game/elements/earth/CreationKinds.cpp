/*
 * Adapts the shared buy tap for two elements: one tells the tutorial before and after it, the
 * other lets it through only when the check passes.
 */
#include "game/elements/earth/CreationKinds.h"

#include "engine/ui/Label.h"
#include "game/elements/earth/TutorialSteps.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"

namespace game {

void Water::AddElement() {
    TutorialSteps::BeforeWaterTapped();
    // Calls Tap and not Element::AddElement, which would add the hand hint.
    if (Tap()) TutorialSteps::AfterWaterBought(*this);
}

void AI::Initialize() {
    Element::Initialize();
    const BuyTerms terms = Terms();
    t_Cost->SetText(DataManager::GetString(terms.PriceOf(terms.Requested())));
}

void AI::AddElement() {
    if (!GameManager::Instance()->isWorldPopupActive && CheckElement()) Element::AddElement();
}

}  // namespace game
