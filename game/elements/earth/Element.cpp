/*
 * Runs the cards of Earth's creation elements, from loading through the repeated check to the
 * purchase. CheckElement is the centre: it reads the gates and the buy terms, has ShowState draw
 * the card as locked or on offer, calls BecomeFull when nothing more can be added, and returns
 * whether buying is possible. A tap goes through AddElement and Tap, while Purchase and GrantBatch
 * hand the element to the placement manager. The position in GameManager's lists is shared by
 * gates, pools and hints, so those lists must keep their order. Requirement rows must be built
 * before a hint can point at one.
 */
#include "game/elements/earth/Element.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/elements/earth/ElementSlider.h"
#include "game/elements/earth/LegacySave.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/elements/earth/TutorialSteps.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

// Compared with "less than", so the hint is due from the tenth unit on.
constexpr int kUnitsBeforeHint = 10;
constexpr float kScrollSeconds = 0.3f;

GateReading Created(int position) {
    return Gates::OwnedOf(*GameManager::Instance()->Elements[position]);
}

GateReading Preserved(int position) {
    return Gates::OwnedOf(*GameManager::Instance()->PreservationElements[position]);
}

// The last number is the position in the list that the reader looks into: Created uses Elements,
// Preserved uses PreservationElements. It must agree with the name tables in ElementSlider.cpp, or
// a card would unlock by other units than its rows count. Trees, for example, are 11 in both. Two
// of the gates read position 2, each with its own pair of fields.
constexpr GateRule kGates[] = {
    {"IsMinimumWaterRequired", "MinimumWaterNeeded", &Created, 0},
    {"IsMinimumLandRequired", "MinimumLandNeeded", &Created, 1},
    {"IsMinimumSoilRequired", "MinimumSoilNeeded", &Created, 2},
    {"IsMinimumMicroOrgRequired", "MinimumMicroOrgNeeded", &Created, 3},
    {"IsMinimumPlantsRequired", "MinimumPlantsNeeded", &Created, 4},
    {"IsMinimumAnimalsRequired", "MinimumAnimalsNeeded", &Created, 5},
    {"IsMinimumHumansRequired", "MinimumHumansNeeded", &Created, 6},
    {"IsMinimumAIRequired", "MinimumAINeeded", &Created, 7},
    {"IsMinimumHerbsRequired", "MinimumHerbsNeeded", &Preserved, 9},
    {"IsMinimumShrubsRequired", "MinimumShrubsNeeded", &Preserved, 10},
    {"IsMinimumTreesRequired", "MinimumTreesNeeded", &Preserved, 11},
    {"IsMinimumFishRequired", "MinimumFishNeeded", &Preserved, 12},
    {"IsMinimumBirdsRequired", "MinimumBirdsNeeded", &Preserved, 13},
    {"IsMinimumReptilesRequired", "MinimumReptilesNeeded", &Preserved, 14},
    {"IsMinimumAmphibiansRequired", "MinimumAmphibiansNeeded", &Preserved, 15},
    {"IsMinimumMammalsRequired", "MinimumMammalsNeeded", &Preserved, 16},
    {"IsMinimumMountainRequired", "MinimumMountainNeeded", &Preserved, 2},
    {"IsMinimumPlainsRequired", "MinimumPlainsNeeded", &Preserved, 0},
    {"IsMinimumPlateausRequired", "MinimumPlateausNeeded", &Preserved, 1},
    {"IsMinimumMountainsRequired", "MinimumMountainsNeeded", &Preserved, 2},
    {"IsMinimumSiltRequired", "MinimumSiltNeeded", &Preserved, 3},
    {"IsMinimumSandRequired", "MinimumSandNeeded", &Preserved, 4},
    {"IsMinimumClayRequired", "MinimumClayNeeded", &Preserved, 5},
    {"IsMinimumFungiRequired", "MinimumFungiNeeded", &Preserved, 6},
    {"IsMinimumAlgaeRequired", "MinimumAlgaeNeeded", &Preserved, 7},
    {"IsMinimumBacteriaRequired", "MinimumBacteriaNeeded", &Preserved, 8},
};

constexpr legacy::ObjectLists kLegacyLists[] = {
    {"ai", "AIObjects"},          {"animal", "AnimalsObjects", true},
    {"god", "GodsObjects", true}, {"human", "HumanObjects"},
    {"land", "LandObjects"},      {"micro", "MicroOrgObjects", true},
    {"plant", "PlantObjects"},    {"soil", "SoilObjects"},
    {"water", "WaterObjects"},
};

void WarnOfOverpopulationOnce() {
    const auto earth = GameManager::Instance();
    if (earth->IsHumanPopulationFullShown) return;
    // Raised before the popup opens. BecomeFull runs on every check of a full card, and would
    // otherwise open the popup each time.
    earth->IsHumanPopulationFullShown = true;
    earth->OpenPopup(GetText("overpopulated_title"),
                     GetText("overpopulated_message", {GetText("Humans"), GetText("population")}));
}

}  // namespace

void RequiredElementData::Describe(TypeBuilder<RequiredElementData>& type) {
    type.Field("name", &RequiredElementData::name).Field("requirement", &RequiredElementData::requirement);
}

void Element::Describe(TypeBuilder<Element>& type) {
    type.Base<SurfaceElement>().Field("requiredElementDatas", &Element::requiredElementDatas);
    Gates::Describe<kGates>(type);
}

// Only slots without a unit are in here, and it is a reference, so changes reach GameManager's own
// list.
NodeList& Element::Pool() const {
    return GameManager::Instance()->ElementsNotActivated[index];
}

void Element::SyncOldData() const {
    legacy::CountObjects(*this, kLegacyLists);
}

// Loading

void Element::Initialize() {
    const auto ui = UIManager::Instance();
    CreateCard(ui->g_CreationTemplate, ui->t_CreationParent);
}

void Element::SetButtonElements() {
    SurfaceElement::SetButtonElements();
    // The second Earth comes within reach with this card, which says so until then.
    if (AddButton) ShowParts({"Earth2Icon"}, index == GameManager::kMicroOrganism);
}

void Element::CheckElements_slider() {
    elementSlider.clear();
    for (const RequiredElementData& required : requiredElementDatas) {
        const Ref<Node> row = Instantiate(DisableParent->Child("FillImage"), DisableParent->Child("Parent"));
        row->SetName(required.name + "Required");
        // This label is more than display: the slider parses its limit from it, so the requirement
        // must be a plain number. With "50x" in place of "50" there may be no limit to count
        // towards.
        row->Child("maxlimitText")->Get<Label>()->SetText(required.requirement);
        row->Child("objectTypeText")->Get<Label>()->SetText(GetText(required.name));
        elementSlider.push_back(row->Get<ElementSlider>());
        elementSlider.back()->objectType = required.name;
        // Needs the label and objectType from the lines above, and would leave the row unfilled
        // without them. Calling it here shows the count at once, since the slider's own repeat
        // waits a second.
        elementSlider.back()->DataInitialize();
        row->SetActive(true);
    }
}

// The check

bool Element::CheckElement() {
    // Until the world is loaded the card is left as it is and the answer is no.
    if (!IsWorldLoaded()) return false;
    TutorialSteps::IntroduceWorldsIfDue();

    ShowMultiplier();
    const BuyTerms terms = Terms();
    const int amount = terms.CheckedAmount();
    const bool isUnlocked = gates.AreMet();
    // Elements without a slot kind always fit. For the others, an amount of 10 with room for 3
    // does not fit: buying is off, but the card turns full only if IsFull agrees.
    const bool fits = !HasSlotKind() || amount <= terms.Room();
    // ShowState comes first because it leaves a maxed card undrawn and BecomeFull then draws it.
    // The buy decision below uses the values read before this block, so it does not depend on what
    // was drawn.
    Guard("Checking a creation card", [&] {
        ShowState(isUnlocked, amount);
        if (IsMaxed() || (!fits && terms.IsFull())) BecomeFull();
    });

    const bool isBuyable = isUnlocked && fits && terms.CanBuy(amount);
    LetButtonTakeTouches(isBuyable);
    return EnableBuying(isBuyable);
}

// The first element is never drawn as locked, whatever its gates say. For the others the locked
// look ends the method, so the steps below can rely on the gates being met.
void Element::ShowState(bool isUnlocked, int amount) {
    const auto earth = GameManager::Instance();
    if (IsFirst()) {
        IsActivated() = true;
    } else if (!isUnlocked) {
        ShowLocked(earth->DisableElementIcon, GetText("activates_at") + " ");
        return;
    }
    // Comes before the return for maxed cards, so that a maxed micro-organism card still raises
    // the flag that opens the outermost atmosphere layer.
    if (index == GameManager::kMicroOrganism) {
        ShowParts({"Earth2Icon"}, false);
        earth->isMicroOrganismsUnlocked = true;
    }
    if (IsMaxed()) return;

    ShowUnlocked();
    // Whichever card is being checked, the gems offer waits until Soil has been activated.
    if (earth->Elements[GameManager::kSoil]->IsActivated()) ShowGemsOffer();
    ShowOffer(amount);
    if (Activate()) CelebrateActivation();
}

// AI has its own message if Mars is already unlocked. In all other cases, AI before that included,
// the common announcement is used.
void Element::CelebrateActivation() const {
    const auto ui = UIManager::Instance();
    const bool isAI = index == GameManager::kAI;
    if (isAI && Economy(World::Mars).IsUnlocked()) {
        ui->EnableActivationMessage(GetText("mars_activated", {DisplayName()}));
        ParticleManager::Instance()->GenerateSparkles(t_ElementName->GetNode());
    } else {
        AnnounceUnlock();
    }
    if (isAI) ui->CreationScreen->Child("Scroll View")->Get<ScrollView>()->SetVerticalPosition(0);
}

void Element::BecomeFull() {
    // Must be read before ShowMaxed. This method runs again on each check of a maxed card, and
    // only the first time may pay the gem.
    const bool isNews = !IsMaxed();
    ShowMaxed();
    t_ElementName->color = {0.5f, 0.5f, 0.5f, 1};
    if (ContainsIgnoreCase(t_ElementName->Text(), "max")) {
        SetText("TextM", "");
        i_Icon->SetEnabled(true);
    }
    // Humans that are full in another kind of slot give no warning.
    if (index == GameManager::kHumans && Type == kLandSlots) WarnOfOverpopulationOnce();
    if (isNews) AddedDiamond();
}

// The card's gem flies into the counter. It is credited at once, because the element is saved as maxed at once:
// a game that ends during the flight keeps the gem.
void Element::AddedDiamond() const {
    Console::Error("AddedDiamond");
    DataManager::Instance()->PremiumCurrency += 1;
    const Ref<Node> gem = ActiveParent->Child("DiamondIcon");
    // The flight below ends at local zero, which is measured from the new parent, so the gem has
    // to move under the counter's parent before the tweens start.
    gem->SetParent(UIManager::Instance()->t_PremiumCurrency->GetNode()->Parent(), true);
    Tween::Scale(gem, 2, 0.3f).Ease(Easing::OutBounce);
    // The callback runs a second later, when this method has long returned, so it holds its own
    // copy of the Ref.
    Tween::MoveLocal(gem, Vec3(0), 1).Ease(Easing::InExpo).OnComplete([gem] { gem->SetActive(false); });
}

void Element::Refresh() {
    SurfaceElement::Refresh();
    LetButtonTakeTouches(AddButton->interactable);
}

// Buying

void Element::AddElement() {
    if (Tap()) HintAtNextElement();
}

// An open world popup swallows the tap without a log line. Otherwise the result is that of TryBuy,
// and callers use it to decide whether a hint or a tutorial step follows.
bool Element::Tap() {
    if (GameManager::Instance()->isWorldPopupActive) return false;
    const bool hasBought = TryBuy();
    if (!hasBought && kind_.logsRefusal) Console::Log("Retrun here");
    return hasBought;
}

void Element::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects(Ref(this));
}

// The payment makes no difference to the batch: its size comes from BatchSize() alone. Unlike
// Purchase, this passes the amount along.
void Element::GrantBatch(Payment) {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjectsFree(Ref(this), BatchSize());
}

// Runs after a successful tap. Because the count is compared with "less than", a purchase that
// jumps from 8 units to 18 still brings the hint. Kinds without a key, such as the last element,
// have none.
void Element::HintAtNextElement() const {
    if (kind_.handHintKey.empty() || GetSavedElements() < kUnitsBeforeHint) return;
    Saved<bool> isShown{std::string(kind_.handHintKey)};
    if (isShown) return;
    // Saved before the hand appears, so the hint comes once per element.
    isShown = true;

    const auto earth = GameManager::Instance();
    // A kind with a hint key therefore needs an element after it, and that element needs at least
    // one requirement row already built.
    const Ref<Element> next = earth->Elements[index + 1];
    earth->OnTapHandAnimObj(true, next->elementSlider[0]->button->GetNode(), next->Card());
}

// Services

void Element::MoveToCreation(int tmpInd) {
    GameManager::Instance()->OffTapHandAnimObj();
    UIManager::Instance()->OpenCreationScreen();
    UIManager::Instance()->ScrollToLevelCentered2(tmpInd, kScrollSeconds);
}

void Element::MoveToPreservation(int tmpInd) {
    GameManager::Instance()->OffTapHandAnimObj();
    UIManager::Instance()->OpenPreservationScreen();
    UIManager::Instance()->ScrollToLevelCentered(tmpInd, kScrollSeconds);
}

// The left text is what the designer typed, the right one its text key. They differ where the name
// has a space: "Micro Organism" is looked up as Micro_Organism.
std::string Element::FindAndReplaceElement(std::string text) {
    static constexpr Phrase kNames[] = {
        {"Water", "Water"},
        {"Land", "Land"},
        {"Soil", "Soil"},
        {"Micro Organism", "Micro_Organism"},
        {"Plants", "Plants"},
        {"Animals", "Animals"},
        {"Life Support", "Life_Support"},
        {"Humans", "Humans"},
        {"Amphibians", "Amphibians"},
        {"AI", "AI"},
        {"God", "God"},
        {"Sand", "Sand"},
        {"Silt", "Silt"},
        {"Clay", "Clay"},
        {"Fungi", "Fungi"},
        {"Algae", "Algae"},
        {"Bacteria", "Bacteria"},
        {"Herbs", "Herbs"},
        {"Shrubs", "Shrubs"},
        {"Trees", "Trees"},
        {"Fish", "Fish"},
        {"Birds", "Birds"},
        {"Reptile", "Reptile"},
        {"Amphibians", "Amphibians"},
        {"Plains", "Plains"},
        {"Plateaus", "Plateaus"},
        {"Mountains", "Mountains"},
        {"Mammals", "Mammals"},
    };
    return Localise(std::move(text), kNames);
}

}  // namespace game
