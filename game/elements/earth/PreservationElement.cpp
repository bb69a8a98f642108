/*
 * Runs the card of an element whose owned count is capped by the count of one creation element, so
 * that buying more of the latter makes room for more of this one. SetButtonElements finds the
 * status line's fade, which ShowStatus then uses in each check. CheckElement reads the terms,
 * draws the card as locked, on offer or at its limit, and answers whether it can be bought.
 * CheckForLimit comes after it and has the last word on the button.
 */
#include "game/elements/earth/PreservationElement.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/LegacySave.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/presentation/effects/Highlights.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

// Positions in GameManager::PreservationElements, counted from Plains as 0. They have to change
// together with the order of the kinds.
constexpr int kFungi = 6;
constexpr int kAlgae = 7;

// The words are looked for in the lower-case name, so they must be in lower case too. Two
// spellings lead to AmphibiansObjects, and whichever matches, the list is counted once. No row
// here is split by slot.
constexpr legacy::ObjectLists kLegacyLists[] = {
    {"algae", "AlgaeObjects"},         {"amphibian", "AmphibiansObjects"},
    {"ampibian", "AmphibiansObjects"}, {"bacteria", "BacteriaObjects"},
    {"bird", "BirdsObjects"},          {"clay", "ClayObjects"},
    {"fish", "FishObjects"},           {"fungi", "FungiObjects"},
    {"herb", "HerbsObjects"},          {"mammal", "MammalsObjects"},
    {"plain", "PlainsObjects"},        {"plateau", "PlateausObjects"},
    {"reptile", "ReptilesObjects"},    {"sand", "SandObjects"},
    {"shrub", "ShrubsObjects"},        {"silt", "SiltObjects"},
    {"tree", "TreesObjects"},          {"mountain", "MountainsObjects"},
};

int OwnedOfCreation(int position) {
    return GameManager::Instance()->Elements[position]->GetSavedElements();
}

}  // namespace

void PreservationElement::Describe(TypeBuilder<PreservationElement>& type) {
    type.Base<SurfaceElement>().Field("ElementIndexRequired", &PreservationElement::ElementIndexRequired);
}

// Read afresh on each call: with 12 of the required creation element the limit is 12, and it
// follows that count from then on.
int PreservationElement::Limit() const {
    return OwnedOfCreation(ElementIndexRequired);
}

std::string PreservationElement::RequiredName() const {
    return GameManager::Instance()->Elements[ElementIndexRequired]->DisplayName();
}

NodeList& PreservationElement::Pool() const {
    return GameManager::Instance()->ElementsNotActivatedPreservation[index];
}

void PreservationElement::SyncOldData() const {
    legacy::CountObjects(*this, kLegacyLists);
}

// Loading

void PreservationElement::Initialize() {
    const auto ui = UIManager::Instance();
    CreateCard(ui->g_PreservationTemplate, ui->t_PreservationParent);
}

void PreservationElement::SetButtonElements() {
    SurfaceElement::SetButtonElements();
    if (!AddButton) return;
    fadeScript = ActiveParent->Child("Text")->Get<FadeInOut>();
    fadeScript->SetEnabled(false);
}

void PreservationElement::LoadElements() {
    // The old list has to be counted before the grant, which overwrites the count; the other way
    // round, its units would come on top of the grant. The base method calls MigrateOnce again,
    // which then returns at once.
    MigrateOnce();
    if (index == kAlgae) GrantAlgaeToOldSave();
    SurfaceElement::LoadElements();
}

// Algae came to the game late, so whoever already had fungi starts with nearly as many.
void PreservationElement::GrantAlgaeToOldSave() const {
    Saved<bool>& isAwarded = DataManager::Instance()->IsAlgaeAwardedToOldUsers;
    const int fungi = GameManager::Instance()->PreservationElements[kFungi]->GetSavedElements();
    // Ten fungi give nine algae. The flag is set below even if nothing was given, so fungi bought
    // later bring no grant.
    if (!isAwarded && fungi > 0) ForceSaveElements(ToInt(static_cast<float>(fungi) * 0.9f));
    isAwarded = true;
}

// The check

bool PreservationElement::CheckElement() {
    if (!IsWorldLoaded()) return false;
    // Read once, so that the card and the answer for the button rest on the same amount.
    const BuyTerms terms = Terms();
    const int amount = terms.CheckedAmount();
    const bool isAvailable = IsAvailable();

    Guard("Checking a preservation card", [&] {
        ShowMultiplier();
        // An available card that is maxed takes neither branch: it keeps its offer as it was, and
        // only the multiplier and the status line are brought up to date.
        if (!isAvailable) {
            ShowLocked(GameManager::Instance()->DisableElementIcon, FormedOnText());
        } else if (!IsMaxed()) {
            ShowAvailable(amount);
        }
        ShowStatus(terms.IsFull());
    });
    return EnableBuying(isAvailable && !IsFinished && terms.CanBuy(amount));
}

bool PreservationElement::IsAvailable() const {
    // An element of land slots needs no water and one of water slots needs no land, while
    // kAllSlots needs both. The required creation element must be owned as well, for a limit of 0
    // leaves nothing to buy.
    const bool hasWater = Type == kLandSlots || OwnedOfCreation(GameManager::kWater) > 0;
    const bool hasLand = Type == kWaterSlots || OwnedOfCreation(GameManager::kLand) > 0;
    return hasWater && hasLand && Limit() > 0;
}

std::string PreservationElement::FormedOnText() const {
    return Concat(GetText("can_be_formed"), " ", RequiredName());
}

void PreservationElement::ShowAvailable(int amount) {
    ShowUnlocked();
    if (IsActivated()) ShowGemsOffer();
    ShowOffer(amount);
    Activate();
}

void PreservationElement::ShowStatus(bool isAtLimit) {
    const Ref<Label> status = ActiveParent->Child("Text")->Get<Label>();
    fadeScript->SetEnabled(isAtLimit);
    if (!isAtLimit) {
        status->SetText(FormedOnText());
        // Puts back opaque white, whatever the pulse had made of the colour when it was switched
        // off.
        status->color = {1, 1, 1, 1};
        return;
    }
    status->SetText(GetText("make_more_to_upgrade", {RequiredName()}));
    HideMake100();
    // With no slot left, making more of the required element would not help, so the card is shown
    // as maxed instead.
    if (Pool().empty()) ShowMaxed();
}

// An amount of 0 leaves the last price on the card.
void PreservationElement::ShowOffer(int amount) const {
    const std::string lastCost = t_Cost->Text();
    SurfaceElement::ShowOffer(amount);
    if (t_Cost->Text() == "0") t_Cost->SetText(lastCost);
}

void PreservationElement::CheckForLimit() {
    SetCurrentNumberOfBlocks(GetSavedElements());
    // With 5 owned and a limit of 5 this is true; once the limit is 6 it turns false again. The
    // button is only switched off here, never on.
    IsFinished = GetSavedElements() >= Limit();
    if (IsFinished) AddButton->interactable = false;
}

// Buying

void PreservationElement::AddElement() {
    if (!GameManager::Instance()->isWorldPopupActive) TryBuy();
}

void PreservationElement::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects(Ref(this));
}

}  // namespace game
