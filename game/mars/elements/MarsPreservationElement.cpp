/*
 * Runs preservation cards whose limit moves with the owned count of one creation element. Each
 * check takes the buying terms once, draws the card as locked or on offer, and lets ShowStatus
 * tell a temporary limit from final completion. GameManagerMars must hold the needed element
 * before a limit or a text is asked for.
 */
#include "game/mars/elements/MarsPreservationElement.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/elements/core/SlotPool.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/mars/GameManagerMars.h"
#include "game/mars/MarsHud.h"
#include "game/presentation/effects/Highlights.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

void MarsPreservationElement::Describe(TypeBuilder<MarsPreservationElement>& type) {
    type.Base<Populous>().Field("ElementIndexNeeded", &MarsPreservationElement::ElementIndexNeeded);
}

const MarsElement& MarsPreservationElement::Needed() const {
    return *GameManagerMars::Instance()->Elements[ElementIndexNeeded];
}

// Buying more of the needed element raises this at once: 30 owned there allow 30 here.
int MarsPreservationElement::Limit() const {
    return Needed().GetSavedElements();
}

NodeList& MarsPreservationElement::Pool() const {
    return GameManagerMars::Instance()->ElementsNotActivatedPreservation[index];
}

void MarsPreservationElement::Initialize() {
    const auto ui = UIManagerMars::Instance();
    CreateCard(ui->g_PreservationTemplate, ui->t_PreservationParent);
    // Looked up after CreateCard, since the status line belongs to the card. The pulse stays off
    // until ShowStatus finds the card waiting.
    fadeScript = Part("ActiveParent/Text")->Get<FadeInOut>();
    fadeScript->SetEnabled(false);
}

void MarsPreservationElement::LoadElements() {
    FillPool(Pool(), GameManagerMars::Instance()->MarsObjects, GetSavedElements(),
             [this](Node& slot) { Paint(slot, *this); });
}

bool MarsPreservationElement::CheckElement() {
    if (!IsWorldLoaded()) return false;
    const BuyTerms terms = Terms();
    Guard("Checking a Mars preservation card", [&] {
        ShowMultiplier();
        if (terms.limit < 1) {
            ShowLocked(GameManager::Instance()->DisableElementIcon, FormedOnText());
        } else if (!IsMaxed()) {
            ShowUnlocked();
            ShowOffer(terms.Amount());
            // The result is ignored, so a first activation opens no tab and announces nothing
            // here.
            Activate();
        }
        // Runs for locked and maxed cards too, so the pulse and the status text never lag behind
        // the terms.
        ShowStatus(terms);
    });
    return EnableBuying(!IsFinished && terms.CanBuy(terms.Amount()));
}

std::string MarsPreservationElement::FormedOnText() const {
    return Concat(GetText("can_be_formed"), " ", Needed().DisplayName());
}

void MarsPreservationElement::ShowStatus(const BuyTerms& terms) {
    // Completion is measured against the needed element's MaxLimit, not its owned count. If that
    // is 100 and the player owns 30 of each, this card is full but waiting; at 100 of each it is
    // complete.
    const bool isComplete = terms.owned >= Needed().MaxLimit;
    const bool isWaiting = terms.IsFull() && !isComplete;
    fadeScript->SetEnabled(isWaiting);

    const Ref<Label> status = Part("ActiveParent/Text")->Get<Label>();
    status->SetText(isWaiting ? GetText("make_more_to_upgrade", {Needed().DisplayName()}) : FormedOnText());
    // While waiting, the colour is left to the pulse; white is restored once that is off.
    if (!isWaiting) status->color = Color::White();
    if (isComplete) {
        ShowMaxed();
        t_ElementName->color = kMaxedNameColor;
    }
}

void MarsPreservationElement::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects(Ref(this));
}

}  // namespace game
