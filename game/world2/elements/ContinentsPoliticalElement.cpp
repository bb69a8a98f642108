/*
 * Keeps the political map of a continent and its list of countries, which are uncovered as the
 * material's "_BakeCut" value rises. PopulateCountries reads the lines into MyCountries, and
 * SetCountries then compares each record with that value, as it does again after every reveal. A
 * saved state per country and one saved flag per continent decide whether the dot for new
 * countries shows. The row buttons copy their country into countrToUnlock, which carries the
 * choice through the popup and the video to the reward.
 */
#include "game/world2/elements/ContinentsPoliticalElement.h"

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/UIManagerWorld2.h"
#include "game/world2/view/GlobeZoom.h"

namespace game {

using namespace engine;

namespace {

constexpr float kZoomTilt = -10;

}  // namespace

void ContinentsPoliticalElement::Describe(TypeBuilder<ContinentsPoliticalElement>& type) {
    using Self = ContinentsPoliticalElement;
    type.Base<World2Element>()
        .Field("element", &Self::element)
        .Field("IsCountriesAvailable", &Self::IsCountriesAvailable)
        .Field("CountryInfo", &Self::CountryInfo);
}

// The element

void ContinentsPoliticalElement::Initialize() {
    const auto hud = UIManagerWorld2::Instance();
    CreatePlainCard(hud->g_ContinentsPoliticalTemplate, hud->t_ContinentsPoliticalParentEarth2);
}

void ContinentsPoliticalElement::LoadElements() {
    // SetCountry reads this value back from the material, so it has to be set before the list is
    // built for the rows to match the progress.
    Material->SetFloat("_BakeCut", OvershootingTarget());
}

float ContinentsPoliticalElement::GetExtraCostMultiplier() const {
    return ExtraCostMultiplierCurve.EvaluateOr(OwnedShare(), ExtraCostMultiplier);
}

PurchaseCategory ContinentsPoliticalElement::Category() const {
    return {LastEvent::UpgradeInCreation, Milestones::Earth2_PoliticalElementUpgrades_Fired};
}

std::string ContinentsPoliticalElement::LockText() const {
    return Concat(GetText("can_be_formed"), " ", element->DisplayName(), " ", GetText("physical"));
}

void ContinentsPoliticalElement::ShowOpen(int amount) {
    World2Element::ShowOpen(amount);
    // An open card carries the lock text too, written after the base call so that nothing set
    // there replaces it.
    SetText("ActiveParent/Text", LockText());
}

// Building the list

void ContinentsPoliticalElement::PopulateCountries() {
    MyCountries.clear();
    // A continent without a list leaves with MyCountries empty, and its dot is not touched.
    if (!IsCountriesAvailable) return;
    const MapPoints points = GatherMapPoints(GameManagerWorld2::Instance()->CountriesParent[index]);
    for (const std::string& line :
         Split(Resources::ReadText(LocalizationManager::LocalizedAsset(CountryInfo)).value(), '\n')) {
        // Caught line by line, so a malformed number costs one country and the rest of the list is
        // still built.
        try {
            if (std::optional<Country> country = Country::Parse(line, points)) AddCountry(std::move(*country));
        } catch (const std::exception& error) {
            Console::Log(Concat(error.what(), "->", line));
        }
    }
    // Waits for the full list, since the population total and the dot are worked out over all its
    // countries.
    SetCountries();
}

void ContinentsPoliticalElement::AddCountry(Country country) {
    const auto hud = UIManagerWorld2::Instance();
    country.ElementIndex = index;
    country.CreateRow(hud->g_CountriesTemplate, hud->t_CountriesParentEarth2[index]);
    country.CreateFlag(GameManagerWorld2::Instance()->g_FlagTemplate);

    // The handlers keep a position, not a reference: the local record is moved away below, and
    // later growth of the vector can move the stored ones. The third country captures 2, the index
    // that push_back then gives it.
    const size_t position = MyCountries.size();
    country.b_Zoom->onClick.Add(this, [this, position] { ShowZoom(MyCountries.at(position)); });
    country.b_Flag->onClick.Add(this, [this, position] { UnlockCountryFlag(MyCountries.at(position)); });
    country.b_Info->onClick.Add(this, [this, position] { UnlockCountryInfo(MyCountries.at(position)); });
    MyCountries.push_back(std::move(country));
}

// Returns a copy, so changes to its members do not reach the list. An empty CountryName tells the
// caller that nothing matched.
Country ContinentsPoliticalElement::GetCountry(std::string_view countryName) const {
    for (const Country& country : MyCountries) {
        if (EqualsIgnoreCase(country.CountryName, countryName)) return country;
    }
    return {};
}

// Uncovering

void ContinentsPoliticalElement::SetCountries() {
    // Counted afresh on each call, so repeated reveals add nothing twice: uncovered populations of
    // 50 and 30 give 80 however often this runs.
    TotalPopulationUnlocked = 0;
    for (const Country& country : MyCountries) {
        if (SetCountry(country)) TotalPopulationUnlocked += country.Population;
    }
    ShowDot();
}

bool ContinentsPoliticalElement::SetCountry(const Country& country) {
    // Reaching the value is enough: a country at 0.4 is covered at 0.39 and uncovered at exactly
    // 0.4.
    if (Material->GetFloat("_BakeCut") < country.UnlockValue) {
        country.ShowCovered(GetText("reveal_to_unlock", {element->DisplayName()}));
        return false;
    }
    country.ShowRevealed(GetText("explore_with", {element->DisplayName()}));
    // Only the step out of kCovered raises the flag. A country already saved as new or seen keeps
    // its state, so later passes do not announce it again.
    if (country.NewlyUnlocked() == Country::kCovered) {
        country.NewlyUnlocked() = Country::kNew;
        IsAnyNewCountryAvailableToView() = true;
    }
    return true;
}

void ContinentsPoliticalElement::SetNewlyUnlockedFalse() {
    for (const Country& country : MyCountries) {
        // Covered countries are passed over, because marking them as seen would keep them from
        // counting as new once they are revealed.
        if (country.NewlyUnlocked() == Country::kNew) country.NewlyUnlocked() = Country::kSeen;
    }
    IsAnyNewCountryAvailableToView() = false;
    ShowDot();
}

void ContinentsPoliticalElement::ShowDot() const {
    UIManagerWorld2::Instance()->ShowNewCountriesDot(index, IsAnyNewCountryAvailableToView());
}

// A country's buttons

void ContinentsPoliticalElement::ShowZoom(const Country& country) {
    // Unlike the flag button, which calls Zoom directly, this one clears the map flags before the
    // globe moves.
    GameManagerWorld2::Instance()->TakeDownMapFlags();
    Zoom(country);
}

void ContinentsPoliticalElement::Zoom(const Country& country) {
    GlobeZoom::Instance()->ZoomTo(country.t_CountryPointer->Position(), kZoomTilt, GlobeZoom::Rig::Levels);
}

void ContinentsPoliticalElement::UnlockCountryFlag(const Country& country) {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    // Kept as a copy, so it does not depend on the record in MyCountries.
    countrToUnlock = country;
    Guard("Showing a country's flag", [&] {
        Zoom(country);
        // The small flag gives way when a card's flag already stands at the same point, so that
        // the two are not shown together.
        country.g_Flag->SetActive(!GameManagerWorld2::Instance()->IsCardFlagUpAt(country.t_CountryPointer));
    });
}

void ContinentsPoliticalElement::MakeFlagsOff() {
    for (const Country& country : MyCountries) {
        if (country.g_Flag) country.g_Flag->SetActive(false);
    }
}

void ContinentsPoliticalElement::UnlockCountryInfo(const Country& country) {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    countrToUnlock = country;
    // Facts that are already unlocked open at once; otherwise a popup offers the video first.
    if (country.IsInfoUnlocked()) return GameManagerWorld2::Instance()->OpenInfoPopup(country);
    GameManager::Instance()->OpenPopup(
        Concat(GetText("unlock_facts_of"), " ", country.CountryName, "?"), GetText("watch_unlock_info"),
        [self = Ref(this)] { self->AskForVideoToUnlockInfo(); }, /*isClose=*/true);
}

void ContinentsPoliticalElement::AskForVideoToUnlockInfo() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("UnlockCountryFlag", [self = Ref(this)] { self->UnlockCountryInfoSuccess(); });
}

void ContinentsPoliticalElement::UnlockCountryInfoSuccess() {
    // With no country chosen there is nothing to reward, and the save below would go under a key
    // without a name.
    if (countrToUnlock.CountryName.empty()) return;
    countrToUnlock.IsInfoUnlocked() = true;
    // Follows the save, since ShowRevealed reads it to hide the video mark. The result is ignored
    // because the population total does not change here.
    SetCountry(countrToUnlock);
    GameManagerWorld2::Instance()->OpenInfoPopup(countrToUnlock);
}

}  // namespace game
