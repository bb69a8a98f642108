/*
 * Puts landmarks on the second Earth: a card in the list, and a model on the globe that rises as
 * units are bought. Initialize has to run before LoadElements, because it measures the buried
 * depth from the scene's own pose, which LoadElements then scales and overwrites. The inherited
 * check asks IsOpen, which follows the home country, and then shows either LockText or ShowOpen,
 * which makes the model visible. Zoom hands the place of the rising part to GlobeZoom.
 */
#include "game/world2/elements/LandMarkElement.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/elements/placement/EnableObjects.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/UIManagerWorld2.h"
#include "game/world2/view/GlobeZoom.h"

namespace game {

using namespace engine;

namespace {

// By list position, in degrees. Later landmarks are seen level.
constexpr float kZoomTilts[] = {0, 5, -10, 17, 7, -10};

}  // namespace

void LandMarkElement::Describe(TypeBuilder<LandMarkElement>& type) {
    using Self = LandMarkElement;
    type.Base<World2Element>()
        .Field("ElementCountryName", &Self::ElementCountryName)
        .Field("africaElement", &Self::africaElement)
        .Field("asiaElement", &Self::asiaElement)
        .Field("southAmericaElement", &Self::southAmericaElement)
        .Field("europeElement", &Self::europeElement)
        .Field("northAmericaElement", &Self::northAmericaElement)
        .Field("oceaniaElement", &Self::oceaniaElement);
}

Ref<Node> LandMarkElement::Model() const {
    return GameManagerWorld2::Instance()->LandMarkObjects[index];
}

void LandMarkElement::Initialize() {
    const auto hud = UIManagerWorld2::Instance();
    CreatePlainCard(hud->g_LandmarksTemplateEarth2, hud->t_LandmarksParentEarth2);
    Part("Magnify")->Get<Button>()->onClick.Add(this, &LandMarkElement::Zoom);
    f_ScaleRange = -Model()->Child(0)->LocalPosition().y;
    Model()->SetActive(false);
}

void LandMarkElement::LoadElements() {
    const Ref<Node> building = Model()->Child(0);
    const Vec3 position = building->LocalPosition();
    // The depth left is the share not yet owned. Buried 2 deep with 25 of 100 units, y is -2 *
    // 0.75 = -1.5, and it reaches 0 when all are owned.
    building->SetLocalPosition({position.x, -f_ScaleRange * (1 - OwnedShare()), position.z});
}

PurchaseCategory LandMarkElement::Category() const {
    return {LastEvent::UpgradeInCreation, Milestones::Earth2_LandmarkElementUpgrades_Fired};
}

// There is no tween here, so the seconds are ignored: the building jumps to its new height and the
// host can go at once.
void LandMarkElement::RevealPurchase(const Ref<EnableObjects>& host, float) {
    LoadElements();
    host->DestroyGO();
}

Ref<CountryElement> LandMarkElement::Home() const {
    for (const auto& country :
         {africaElement, asiaElement, southAmericaElement, europeElement, northAmericaElement, oceaniaElement}) {
        if (country) return country;
    }
    return {};
}

bool LandMarkElement::IsOpen() const {
    const Ref<CountryElement> home = Home();
    return !home || home->IsActivated();
}

std::string LandMarkElement::LockText() const {
    return Concat(GetText("activates_at"), " ", ElementCountryName);
}

void LandMarkElement::ShowOpen(int amount) {
    World2Element::ShowOpen(amount);
    SetText("ActiveParent/Text", ElementCountryName);
    ShowParts({"Magnify"}, true);
    Model()->SetActive(true);
}

void LandMarkElement::OnFirstOpened() {
    // The landmark at index 0 opens without a message, but it still sets the notification dot.
    if (index > 0) {
        UIManager::Instance()->EnableUnlockItemMessage(Concat(DisplayName(), " ", GetText("new_text_685")),
                                                       ElementTexture);
    }
    GameManagerWorld2::Instance()->IsLandMarkNotificationDotAvailable = true;
}

void LandMarkElement::Zoom() {
    // Index 2 tilts by -10, while index 6 is past the end of the table and gets 0.
    const float tilt = index < std::ssize(kZoomTilts) ? kZoomTilts[index] : 0;
    GlobeZoom::Instance()->ZoomTo(Model()->Child(0)->Position(), tilt, GlobeZoom::Rig::KeepsItsLean);
}

}  // namespace game
