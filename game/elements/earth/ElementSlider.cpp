/*
 * Keeps one requirement row current, showing how many units of a required element are owned
 * against the limit. Element::CheckElements_slider writes the name and the limit into the row, and
 * DataInitialize turns the name into a position, stores it in Index and redraws the count and the
 * bar. Once the row is enabled this repeats every second, so purchases show up without a call from
 * outside. A tap uses the same Index to open the right tab, but only after changeIcon has found a
 * sprite and connected the button.
 */
#include "game/elements/earth/ElementSlider.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

// Positions in this table are used directly in GameManager::Elements, and those in the next one in
// PreservationElements, so both must keep the order of those lists.
constexpr std::string_view kCreationNames[] = {"Water",  "Land", "Soil", "MicroOrganism", "Plant", "Animals",
                                               "Humans", "AI",   "God"};
constexpr std::string_view kPreservationNames[] = {"Plains", "Plateaus", "Mountains", "Silt",       "Sand",   "Clay",
                                                   "Fungi",  "Algae",    "Bacteria",  "Herbs",      "Shrubs", "Trees",
                                                   "Fish",   "Birds",    "Reptiles",  "Amphibians", "Mammals"};

int PositionIn(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void ElementSlider::Describe(TypeBuilder<ElementSlider>& type) {
    type.Field("objectType", &ElementSlider::objectType)
        .Field("MainText", &ElementSlider::MainText)
        .Field("maxlimitText", &ElementSlider::maxlimitText)
        .Field("fillImage", &ElementSlider::fillImage)
        .Field("IconImage", &ElementSlider::IconImage)
        .Field("button", &ElementSlider::button);
}

int ElementSlider::GetElementIndex(std::string_view name) {
    return PositionIn(kCreationNames, name);
}

int ElementSlider::GetPreservationIndex(std::string_view name) {
    return PositionIn(kPreservationNames, name);
}

// Nothing can require the last creation element.
bool ElementSlider::IsCreation() const {
    // "Trees" gives -1 here and counts as preservation, where it is found at 11. The last creation
    // element is turned away too, is not found there either, and DataInitialize then does nothing.
    const int position = GetElementIndex(objectType);
    return position >= 0 && position != GameManager::kGod;
}

void ElementSlider::OnEnable() {
    // Without this test, enabling a row whose repeat is still running would start a second one.
    if (!IsInvoking(&ElementSlider::DataInitialize)) InvokeRepeating(1, 1, &ElementSlider::DataInitialize);
}

void ElementSlider::OnStart() {
    Invoke(0.5f, &ElementSlider::LoadImages);
}

void ElementSlider::DataInitialize() {
    const std::optional<float> maxLimit = TryParseFloat(maxlimitText->Text());
    const bool isCreation = IsCreation();
    const int position = isCreation ? GetElementIndex(objectType) : GetPreservationIndex(objectType);
    // A limit that is no number, or a name in neither table, leaves the row and Index unchanged.
    if (!maxLimit || position < 0) return;
    Index = position;

    const auto earth = GameManager::Instance();
    const int owned = isCreation ? earth->Elements[Index]->GetSavedElements()
                                 : earth->PreservationElements[Index]->GetSavedElements();
    // Capped at the limit: 70 owned of 50 shows 50/50 and a full bar, while 20 shows 20/50 and a
    // fill of 0.4.
    const float reached = std::min(static_cast<float>(owned), *maxLimit);
    MainText->SetText(Concat(reached, "/", *maxLimit));
    // If reached is above zero the limit is too, so there is no division by zero. At zero the bar
    // keeps its earlier fill.
    if (reached > 0) fillImage->fillAmount = reached / *maxLimit;
}

void ElementSlider::changeIcon(const std::string& ObjectName) {
    const Sprite icon = Sprite::Find(ObjectName);
    if (!icon) return;
    IconImage->sprite = icon;
    // Connected with the first icon found. Later calls only swap the picture, as a second handler
    // would make one tap move twice.
    if (!imageLoaded) button->onClick.Add(this, &ElementSlider::MoveToElement);
    imageLoaded = true;
}

void ElementSlider::MoveToElement() {
    if (IsCreation()) {
        Element::MoveToCreation(Index);
    } else {
        Element::MoveToPreservation(Index);
    }
}

}  // namespace game
