/*
 * Switches the screens of the second Earth and keeps the globe in step with them. Each bottom tab
 * goes through OpenTab, which selects the screen, records the tab and tells GameManagerWorld2 what
 * to show. The inner tabs of continents and countries select and record in the same way but leave
 * the globe alone. The info popup works in two steps: opening it stores the caller's action, and
 * the end of the video runs it.
 */
#include "game/world2/UIManagerWorld2.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/elements/LandMarkElement.h"
#include "game/world2/view/GlobeZoom.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kInfoSize{373.3911f, 450};
// The same width as without the video, and 112.0364 taller (562.0364 - 450) to make room for the
// button.
constexpr Vec2 kInfoSizeWithVideo{373.3911f, 562.0364f};
constexpr float kFlagZoomTilt = -15;

}  // namespace

void UIManagerWorld2::Describe(TypeBuilder<UIManagerWorld2>& type) {
    using Self = UIManagerWorld2;
    // The strings are the names by which the scene and its buttons reach these members. When a
    // member is renamed its string has to stay, spelling included, or whatever refers to it by
    // name loses it.
    type.Base<WorldHud>()
        .Field("g_CreationTemplateEarth2", &Self::g_CreationTemplateEarth2)
        .Field("g_ContinentsGeoTemplate", &Self::g_ContinentsGeoTemplate)
        .Field("g_ContinentsPoliticalTemplate", &Self::g_ContinentsPoliticalTemplate)
        .Field("g_CountriesTemplate", &Self::g_CountriesTemplate)
        .Field("g_LandmarksTemplateEarth2", &Self::g_LandmarksTemplateEarth2)
        .Field("t_CreationParentEarth2", &Self::t_CreationParentEarth2)
        .Field("t_ContinentsGeoParentEarth2", &Self::t_ContinentsGeoParentEarth2)
        .Field("t_ContinentsPoliticalParentEarth2", &Self::t_ContinentsPoliticalParentEarth2)
        .Field("t_LandmarksParentEarth2", &Self::t_LandmarksParentEarth2)
        .Field("t_CountriesParentEarth2", &Self::t_CountriesParentEarth2)
        .Field("lockedCountriesPopupList", &Self::lockedCountriesPopupList)
        .Field("lockedCountriesPopupTxtList", &Self::lockedCountriesPopupTxtList)
        .Field("ContinentsScreen", &Self::ContinentsScreen)
        .Field("ContinentsGeoScreen", &Self::ContinentsGeoScreen)
        .Field("ContinentsPoilticalScreen", &Self::ContinentsPoilticalScreen)
        .Field("CountriesScreen", &Self::CountriesScreen)
        .Field("LandmarksScreen", &Self::LandmarksScreen)
        .Field("i_TopUIButtonsContinents", &Self::i_TopUIButtonsContinents)
        .Field("i_TopUIButtonsCountries", &Self::i_TopUIButtonsCountries)
        .Field("countryScreens", &Self::countryScreens)
        .Field("countryRows", &Self::countryRows)
        .Field("atlasDots", &Self::atlasDots)
        .Field("InfoPopup", &Self::InfoPopup)
        .Field("InfoPopup_BG", &Self::InfoPopup_BG)
        .Field("RVBtnObj", &Self::RVBtnObj)
        .Field("RVFlag", &Self::RVFlag)
        .Method("OpenContinentsScreen", &Self::OpenContinentsScreen)
        .Method("OpenCountriesScreen", &Self::OpenCountriesScreen)
        .Method("OpenLandMarksScreen", &Self::OpenLandMarksScreen)
        .Method("OpenContintentsGeoScreen", &Self::OpenContintentsGeoScreen)
        .Method("OpenContintentsPoliticalScreen", &Self::OpenContintentsPoliticalScreen)
        .Method("OpenCountriesOf", &Self::OpenCountriesOf)
        .Method("InfoPopup_RVBtn", &Self::InfoPopup_RVBtn)
        .Method("OpenPopulationInfo", &Self::OpenPopulationInfo);
}

void UIManagerWorld2::OnStart() {
    // Both levels of tabs need a starting choice: the creation tab at the bottom, and Africa among
    // the country pages, which is then ready before the countries tab is first opened.
    OpenCreationScreen();
    OpenCountriesOf(kAfrica);
    for (const Continent continent : kContinents) {
        // The inner GetText gives the continent's name in the player's language, and the outer one
        // sets it into the sentence. The label list and the name keys are both indexed by
        // continent.
        lockedCountriesPopupTxtList[continent]->SetText(
            GetText("create_continent_first", {GetText(kContinentNameKeys[continent])}));
    }
}

// The bottom tabs

void UIManagerWorld2::OpenTab(Tab tab, LastEvent event, Screens type) {
    // The tab's number is the index into this list and into i_BottomUIButtons, so both must follow
    // the order of Tab: kCountries is 2 and picks the third screen.
    SelectTab({CreationScreen, ContinentsScreen, CountriesScreen, LandmarksScreen, UpgradesScreen}, i_BottomUIButtons,
              tab);
    RecordTab(event, type);
    // This also rests on the order of Tab. Creation and continents (0 and 1) show the continents
    // alone, countries (2) the countries alone, and landmarks and upgrades (3 and 4) show both.
    GameManagerWorld2::Instance()->OnOffContinentsCountriesObjs(tab != kCountries, tab >= kCountries);
}

void UIManagerWorld2::OpenCreationScreen() {
    OpenTab(kCreation, LastEvent::InCreation, Screens::Creation);
    CheckRows();
}

void UIManagerWorld2::OpenContinentsScreen() {
    OpenTab(kContinentsTab, LastEvent::InContinentalGeo, Screens::ContinentsGeo);
    CheckRows();
}

void UIManagerWorld2::OpenCountriesScreen() {
    OpenTab(kCountries, LastEvent::InCountries, Screens::Countries);
    CheckRows();
}

void UIManagerWorld2::OpenLandMarksScreen() {
    OpenTab(kLandmarks, LastEvent::InCountries, Screens::Countries);
    CheckRows();
    CheckAndPositionActivatedLandmarksPosition();
    // Opening the tab counts as having seen the new landmarks, so their dot is no longer due.
    GameManagerWorld2::Instance()->IsLandMarkNotificationDotAvailable = false;
    LandmarksScreen->Child("Scroll View")->Get<ScrollView>()->SetVerticalPosition(1);
}

void UIManagerWorld2::OpenUpgrades() {
    OpenTab(kUpgrades, LastEvent::InUpgrades, Screens::Upgrades);
    // The tab can be opened before the world has loaded, and the upgrades are not checked until it
    // has.
    if (IsWorldLoaded()) GameManagerWorld2::Instance()->CheckUpgrades();
}

void UIManagerWorld2::CheckAndPositionActivatedLandmarksPosition() const {
    // Works on a list of its own, because missions and LandMarkObjects find a landmark by its
    // position in LandMarkElements and that order must not change.
    auto landmarks = GameManagerWorld2::Instance()->LandMarkElements;
    std::erase_if(landmarks, [](const auto& landmark) { return !landmark->AddButton; });
    // Activated landmarks go first, and each group keeps its order. With A off, B on, C without a
    // button, D on and E off, C is dropped and the cards B, D, A, E take the places 0 to 3.
    std::ranges::stable_partition(landmarks, [](const auto& landmark) { return landmark->IsActivated().Get(); });
    for (int i = 0; i < landmarks.Count(); ++i) landmarks[i]->Card()->SetSiblingIndex(i);
}

// The top tabs

void UIManagerWorld2::OpenContinentsPage(int page, LastEvent event, Screens type) {
    // The page is the index into both lists: 0 is the geographic page and 1 the political one.
    SelectTab({ContinentsGeoScreen, ContinentsPoilticalScreen}, i_TopUIButtonsContinents, page);
    RecordTab(event, type);
    CheckRows();
}

void UIManagerWorld2::OpenContintentsGeoScreen() {
    OpenContinentsPage(0, LastEvent::InContinentalGeo, Screens::ContinentsGeo);
}

void UIManagerWorld2::OpenContintentsPoliticalScreen() {
    OpenContinentsPage(1, LastEvent::InContinentalPolitical, Screens::ContinentsPolitical);
}

void UIManagerWorld2::OpenCountriesOf(int continent) {
    // The number comes in as a plain int and is used as it is, so the screens and the buttons must
    // both be in the order of Continent.
    SelectTab(countryScreens, i_TopUIButtonsCountries, continent);
    RecordTab(LastEvent::InCountries, Screens::Countries);
}

void UIManagerWorld2::ShowNewCountriesDot(int continent, bool shown) const {
    // The dot on the continent's tab and the one in the atlas tell the same news, so they are
    // switched together.
    i_TopUIButtonsCountries[continent]->GetNode()->Child("notIcon")->SetActive(shown);
    atlasDots[continent]->SetActive(shown);
}

// Popups

void UIManagerWorld2::OpenInfoPopup(const CountryFacts& country, bool IsFlagSearch, std::function<void()> tmpAction) {
    InfoPopup->SetActive(true);
    InfoPopup->FindInChildren<FactSheet>()->Show(
        IsFlagSearch ? country.name : Concat(country.name, " ", GetText("new_text_225")), country);
    RectTransform::Of(InfoPopup_BG)->SetSize(IsFlagSearch ? kInfoSize : kInfoSizeWithVideo);
    RVFlag->sprite = country.flag;
    RVBtnObj->SetActive(!IsFlagSearch);
    // InfoPopup_RVBtn_Complete calls this once the video is done. In a flag search the button is
    // hidden, so the action is not needed and the stored one stays as it was.
    if (!IsFlagSearch) RVBtnAction = std::move(tmpAction);
}

void UIManagerWorld2::InfoPopup_RVBtn() {
    SoundManager::Instance()->PlaySFX(0);
    // The action is looked up when the video completes, not when it starts, so the one that runs
    // is the last that OpenInfoPopup stored.
    WatchVideo("flag_rv", [self = Ref(this)] { self->InfoPopup_RVBtn_Complete(); });
}

void UIManagerWorld2::ZoomInFlag(const Ref<Node>& FlagTra) {
    GlobeZoom::Instance()->ZoomTo(FlagTra->Position(), kFlagZoomTilt, GlobeZoom::Rig::Levels);
}

void UIManagerWorld2::OpenPopulationInfo() {
    GameManager::Instance()->OpenPopup(GetText("world_population_title"), GetText("world_population_message"));
}

}  // namespace game
