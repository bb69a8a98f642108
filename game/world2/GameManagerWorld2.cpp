/*
 * Runs the second world: builds its globe, loads its elements in stages and then drives them.
 * BuildPlanet and PlanLoading prepare the world, and OnLoaded starts the missions and the turning
 * of the flags. Operations is one tick of play, which produces, updates the missions, checks the
 * elements and refreshes the screen, in that order. Lists kept by continent share the numbering of
 * Continent, so their order has to agree. Flags come from two sources, the country cards and the
 * continents' maps, and are handled separately.
 */
#include "game/world2/GameManagerWorld2.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/elements/placement/Gift.h"
#include "game/live/offers/LimitedOfferManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/view/Rotate.h"
#include "game/state/view/ScrollRotate.h"
#include "game/upgrades/cards/Upgrade.h"
#include "game/upgrades/lists/BoostList.h"
#include "game/world2/MissionW2.h"
#include "game/world2/UIManagerWorld2.h"
#include "game/world2/World2Unlock.h"
#include "game/world2/elements/ContinentsPoliticalElement.h"
#include "game/world2/elements/LandMarkElement.h"

namespace game {

using namespace engine;

namespace {

// Names of nodes in the planet's template, in the order of Continent. They are looked up as
// written, mixed case included.
constexpr const char* kMapPointGroups[] = {"AFRICA", "ASIA", "SOUTH AMERICA", "EUROPE", "NORTH AMERICA", "Oceania"};

// The steps every element goes through at load, in this order. It is handed to LoadEach for each
// list.
void Load(World2Element& element) {
    element.Initialize();
    element.SetButtonElements();
    element.LoadElements();
}

}  // namespace

void GameManagerWorld2::Describe(TypeBuilder<GameManagerWorld2>& type) {
    using Self = GameManagerWorld2;
    type.Base<WorldManager>()
        .Field("OceanElements", &Self::OceanElements)
        .Field("ContinentsGeoElements", &Self::ContinentsGeoElements)
        .Field("ContinentsPoliticalElements", &Self::ContinentsPoliticalElements)
        .Field("AfricaCountriesElements", &Self::AfricaCountriesElements)
        .Field("AsiaCountriesElements", &Self::AsiaCountriesElements)
        .Field("SouthAmericaCountriesElements", &Self::SouthAmericaCountriesElements)
        .Field("EuropeCountriesElements", &Self::EuropeCountriesElements)
        .Field("NorthAmericaCountriesElements", &Self::NorthAmericaCountriesElements)
        .Field("OceaniaCountriesElements", &Self::OceaniaCountriesElements)
        .Field("LandMarkElements", &Self::LandMarkElements)
        .Field("ExtraUpgrades", &Self::ExtraUpgrades)
        .Field("Upgrades", &Self::Upgrades)
        .Field("g_FlagTemplate", &Self::g_FlagTemplate)
        .Field("s_CountryIcons", &Self::s_CountryIcons)
        .Field("s_CountryFlags", &Self::s_CountryFlags)
        .Field("DisableElementIcon", &Self::DisableElementIcon)
        .Field("notificationDot", &Self::notificationDot)
        .Field("landmarkNotificationDot", &Self::landmarkNotificationDot)
        .Field("g_CountryInfoPopup", &Self::g_CountryInfoPopup)
        .Method("CloseInfoPopup", &Self::CloseInfoPopup);
}

void GameManagerWorld2::OnCreate() {
    for (const auto& continent : ContinentsGeoElements) continent->Material->SetFloat("_Cutoff", 0);
    (*Rotate::ZoomedOut).Add(this, &GameManagerWorld2::TakeDownMapFlags);
}

// The lists

const GameManagerWorld2::RefList<CountryElement>& GameManagerWorld2::CountriesOf(Continent continent) const {
    // The array holds pointers so that no list is copied, and the reference returned is to the
    // member itself. The order has to match Continent, which is used as the index.
    return *std::array{&AfricaCountriesElements, &AsiaCountriesElements,         &SouthAmericaCountriesElements,
                       &EuropeCountriesElements, &NorthAmericaCountriesElements, &OceaniaCountriesElements}[continent];
}

// Joins the lists anew on each call, so a caller gets a list of its own and later changes to the
// members do not show in it.
List<Ref<ElementBase>> GameManagerWorld2::AllElements() const {
    return Joined(OceanElements, ContinentsGeoElements, ContinentsPoliticalElements, AfricaCountriesElements,
                  AsiaCountriesElements, SouthAmericaCountriesElements, EuropeCountriesElements,
                  NorthAmericaCountriesElements, OceaniaCountriesElements, LandMarkElements);
}

// Relies on there being at least one ocean element, as does the hint in Operations.
Ref<Button> GameManagerWorld2::FirstBuyButton() const {
    return OceanElements[0]->AddButton;
}

List<Gift> GameManagerWorld2::CreationGifts() const {
    return GiftsOf(OceanElements);
}

List<Gift> GameManagerWorld2::ContinentGifts() const {
    return GiftsOf(ContinentsGeoElements);
}

// Loading

void GameManagerWorld2::BuildPlanet() {
    g_Earth2MainObject = Instantiate(Template::Load("Planets/World2"));
    g_Earth2CloudObject = Instantiate(Template::Load("Planets/World2_Clouds"));
    // With the other planets, so that a mini-game hides them too.
    for (const Ref<Node>& layer : {g_Earth2MainObject, g_Earth2CloudObject}) {
        layer->SetParent(GameManager::Instance()->g_EarthMainObject->Parent());
    }

    ContinentsObj = g_Earth2MainObject->FindChild("Continents_Mesh");
    CountriesObj = g_Earth2MainObject->FindChild("Countries 01");
    // Applies what was last asked for, since OnOffContinentsCountriesObjs may have been called
    // before the meshes existed.
    OnOffContinentsCountriesObjs(showsContinents_, showsCountries_);
    LandMarkObjects = g_Earth2MainObject->Child("Landmarks")->Children();
    // The groups found are added in this order, so the entries of CountriesParent line up with
    // Continent as long as each name exists.
    for (const char* name : kMapPointGroups) {
        if (const Ref<Node> points = g_Earth2MainObject->Child("Country_Naming_Points")->FindChild(name)) {
            CountriesParent.push_back(points);
        }
    }
}

// This only describes the work: the stages are closures over this object, to be run later with the
// given pause.
WorldManager::LoadPlan GameManagerWorld2::PlanLoading() {
    return {.pause = 0.1f,
            .stages = {
                [this] { LoadEach(OceanElements, Load); },
                [this] { LoadEach(ContinentsGeoElements, Load); },
                [this] { LoadEach(ContinentsPoliticalElements, Load); },
                [] {},  // a breath before the longest stage
                [this] { LoadCountriesAndTheRest(); },
            }};
}

// The countries are listed on their maps only after every country has been loaded, and the covers
// are set last.
void GameManagerWorld2::LoadCountriesAndTheRest() {
    for (const Continent continent : kContinents) LoadEach(CountriesOf(continent), Load);
    LoadEach(LandMarkElements, Load);
    for (const Ref<Upgrade>& upgrade : ExtraUpgrades) {
        Guard("Loading an upgrade", [&] {
            upgrade->Initialize();
            upgrade->SetButtonElements();
        });
    }
    for (const auto& boosts : Upgrades) Guard("Loading an upgrade", [&] { boosts->Initialize(); });
    for (const auto& map : ContinentsPoliticalElements) Guard("Listing countries", [&] { map->PopulateCountries(); });
    // The first check would open, for good, the countries of any continent that is not covered.
    CoverLockedContinents();
}

void GameManagerWorld2::OnLoaded() {
    MissionManagerW2::Instance()->Initialize();
    // Started only now because it walks the country lists. It has no end of its own.
    StartRoutine(FlagLookAtIEnum());
}

// The globe

void GameManagerWorld2::OnOffContinentsCountriesObjs(bool isContinents, bool isCountries) {
    // The wish is stored before the check for the meshes, so a call made before BuildPlanet is not
    // lost.
    showsContinents_ = isContinents;
    showsCountries_ = isCountries;
    if (!ContinentsObj || !CountriesObj) return;
    ContinentsObj->SetActive(isContinents);
    CountriesObj->SetActive(isCountries);
}

// One continent a frame.
Routine GameManagerWorld2::FlagLookAtIEnum() {
    // The camera's node is fetched once for the whole routine; its position is read afresh for
    // each flag.
    const Ref<Node> camera = ScrollRotate::Instance()->camera->GetNode();
    while (true) {
        for (const Continent continent : kContinents) {
            for (const auto& country : CountriesOf(continent)) {
                // Countries without a flag object are passed over. Giving the camera's up vector
                // as well keeps the flags upright on the screen when the view is tilted.
                if (country->FlagObj) country->FlagObj->LookAt(camera->Position(), camera->Up());
            }
            // The wait also hands control back, without which the endless loop would block the
            // game. After the last continent it is 0.1 seconds, so that a new round does not
            // follow at once.
            co_await Seconds(continent == kContinents.back() ? 0.1f : 0);
        }
    }
}

// Subscribed to Rotate::ZoomedOut in OnCreate. It concerns the maps' flags only; those of the
// country cards stay.
void GameManagerWorld2::TakeDownMapFlags() {
    for (const auto& map : ContinentsPoliticalElements) map->MakeFlagsOff();
}

namespace {

// Positions are computed floats, so equality is judged with a small tolerance: 0.00005 apart
// counts as one point, 0.0002 does not.
constexpr float kSamePoint = 1e-4f;

bool AreAtOnePoint(const Ref<Node>& one, const Ref<Node>& other) {
    return glm::distance(one->Position(), other->Position()) < kSamePoint;
}

}  // namespace

bool GameManagerWorld2::IsCardFlagUpAt(const Ref<Node>& point) const {
    // The flag must exist, be active and stand at the point; a hidden one does not count. The
    // search stops at the first match.
    return std::ranges::any_of(kContinents, [&](Continent continent) {
        return std::ranges::any_of(CountriesOf(continent), [&](const Ref<CountryElement>& country) {
            return country->FlagObj && country->FlagObj->Active() && AreAtOnePoint(country->FlagObj, point);
        });
    });
}

// The counterpart for the maps' flags: those at the point are hidden, not destroyed. All maps are
// searched, since more than one may have a flag there.
void GameManagerWorld2::TakeDownMapFlagsAt(const Ref<Node>& point) {
    for (const auto& map : ContinentsPoliticalElements) {
        for (const Country& country : map->MyCountries) {
            if (country.g_Flag && AreAtOnePoint(country.g_Flag, point)) country.g_Flag->SetActive(false);
        }
    }
}

// Playing

void GameManagerWorld2::ActivateUI(bool IsActivate) {
    UIManagerWorld2::Instance()->SetShown(IsActivate);
}

void GameManagerWorld2::OnEnter() {
    // This world checks its elements the same way whatever the argument; CheckElements leaves it
    // unnamed.
    CheckElements(true);
    MissionManagerW2::Instance()->UpdateMissionProgress();
}

void GameManagerWorld2::Operations() {
    // Nothing below runs while another world is active, production and missions included.
    if (!IsActiveWorld()) return;
    const auto hud = UIManagerWorld2::Instance();
    LimitedOfferManager::Instance()->CalcualteOfferTime();

    Produce();
    MissionManagerW2::Instance()->Operate();
    GameManager::Instance()->Update2x();
    hud->EnergyPerSec->SetText(ProductionText(false));

    CheckElements();
    CheckEnergies();
    hud->SetUI();
    // Cleared once the production, the checks and the display above have run. Code that needs this
    // tick's value has to come before this line.
    DataManager::Instance()->ExtraEnergy = 0;

    notificationDot->SetActive(IsAnyNotificationDotAvailable());
    landmarkNotificationDot->SetActive(IsLandMarkNotificationDotAvailable);
    ShowPopulation();
    OfferStarterPack();

    // The one hint would be spent on a button that does not exist yet.
    if (IsGameManagerLoadComplete && !IsTutorialComplete && OceanElements[0]->GetSavedElements() == 0) {
        GameManager::Instance()->HintFirstPurchase();
    }
}

void GameManagerWorld2::CheckElements(bool) {
    // Until loading is complete, elements may still lack their buttons and upgrades may not be
    // initialized.
    if (!IsGameManagerLoadComplete) return;
    for (const auto& element : AllElements()) {
        // An element without a buy button is left out of the check.
        if (element->AddButton) element->CheckElement();
    }
    CheckUpgrades();
}

void GameManagerWorld2::CheckUpgrades() const {
    for (const Ref<Upgrade>& upgrade : ExtraUpgrades) upgrade->CheckElement();
    for (const auto& boosts : Upgrades) boosts->CheckElement();
}

void GameManagerWorld2::CheckEnergies() {
    // The covers are brought up to date before any country's CheckEnergy runs, so a continent
    // activated since the last tick is already uncovered by then.
    CoverLockedContinents();
    // Only oceans, continents and countries are asked; the political maps and landmarks take no
    // part in the energy check.
    for (const auto& ocean : OceanElements) ocean->CheckEnergy();
    for (const auto& land : ContinentsGeoElements) land->CheckEnergy();
    for (const Continent continent : kContinents) {
        for (const auto& country : CountriesOf(continent)) country->CheckEnergy();
    }
}

void GameManagerWorld2::CoverLockedContinents() const {
    // The covers and ContinentsGeoElements are both indexed by Continent, so each needs an entry
    // for every continent in that order. A cover shows while its continent is not activated.
    const NodeList& covers = UIManagerWorld2::Instance()->lockedCountriesPopupList;
    for (const Continent continent : kContinents) {
        covers[continent]->SetActive(!ContinentsGeoElements[continent]->IsActivated());
    }
}

bool GameManagerWorld2::IsAnyNotificationDotAvailable() const {
    // One map with a country not yet viewed is enough. Landmarks have their own flag and their own
    // dot.
    return std::ranges::any_of(ContinentsPoliticalElements,
                               [](const auto& map) { return map->IsAnyNewCountryAvailableToView().Get(); });
}

void GameManagerWorld2::ShowPopulation() const {
    float total = 0;
    for (const auto& map : ContinentsPoliticalElements) total += map->TotalPopulationUnlocked;
    // While no population is unlocked, the label keeps whatever it showed before instead of a
    // zero.
    if (total > 0) UIManagerWorld2::Instance()->t_HumanPopulation->SetText(DataManager::GetString(total));
}

void GameManagerWorld2::CountTowardsMissions(float earned) {
    MissionManagerW2::Instance()->CheckForEarnMissionAndAdd(earned);
}

void GameManagerWorld2::CheckAllMissions() {
    MissionManagerW2::Instance()->CheckAllMissions();
}

void GameManagerWorld2::ReportPurchases() const {
    // Without this check, a player who has not reached this world would have its purchases
    // reported too.
    if (!DataManager::Instance()->IsWorld2Enabled) return;
    ReportClicks("World2CreationUpgrades", OceanElements);
    ReportClicks("World2ContinentsGeoUpgrades", ContinentsGeoElements);
}

// Popups

void GameManagerWorld2::OpenInfoPopup(const Country& country) {
    // The sheet is filled before the popup is shown, so the previous country's facts do not flash
    // up. The pictures are taken from the country's own images, which must exist by then. In Info
    // a "#" stands for a line break: "One#Two" becomes two lines.
    g_CountryInfoPopup->FindInChildren<FactSheet>()->Show(country.CountryName,
                                                          {.name = country.CountryName,
                                                           .map = country.i_Icon->sprite,
                                                           .flag = country.i_FlagIcon->sprite,
                                                           .capital = country.CountryCapital,
                                                           .population = DataManager::GetString(country.Population),
                                                           .area = Concat(country.AreaSqMile, " ", GetText("sq_mile")),
                                                           .language = country.Language,
                                                           .currency = country.Currency,
                                                           .facts = Replace(country.Info, "#", "\n")});
    g_CountryInfoPopup->SetActive(true);
}

void GameManagerWorld2::CloseInfoPopup() {
    g_CountryInfoPopup->SetActive(false);
}

void GameManagerWorld2::OpenUnlockPopup() {
    World2Unlock::Instance()->Open();
}

// An empty countdown is passed on as it is; what to show for it is decided by World2Unlock.
void GameManagerWorld2::ShowUnlockCountdown(const std::optional<UnlockCountdown>& countdown) {
    World2Unlock::Instance()->ShowCountdown(countdown);
}

}  // namespace game
