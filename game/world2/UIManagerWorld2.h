#pragma once

#include <functional>

#include "game/presentation/hud/WorldHud.h"
#include "game/state/Singleton.h"
#include "game/world2/Continent.h"
#include "game/world2/atlas/FactSheet.h"

namespace game {

// The screens of the second Earth: five tabs, of which two have tabs of their own, and the popup of a built country.
class UIManagerWorld2 : public Singleton<UIManagerWorld2, WorldHud> {
public:
    static void Describe(engine::TypeBuilder<UIManagerWorld2>& type);
    UIManagerWorld2() : Singleton(World::Earth2) {}

    // The bottom tabs. Each also chooses what the globe shows.
    void OpenCreationScreen() override;
    void OpenContinentsScreen();
    void OpenCountriesScreen();
    void OpenLandMarksScreen();
    void OpenUpgrades() override;

    // The tabs of the continents tab, and those of the countries tab
    void OpenContintentsGeoScreen();
    void OpenContintentsPoliticalScreen();
    void OpenCountriesOf(int continent);
    void ShowNewCountriesDot(int continent, bool shown) const;

    // The info popup. Until the flag is won it offers a video, whose reward is `tmpAction`.
    void OpenInfoPopup(const CountryFacts& country, bool IsFlagSearch, std::function<void()> tmpAction);
    void InfoPopup_RVBtn();
    void ZoomInFlag(const engine::Ref<engine::Node>& FlagTra);
    void OpenPopulationInfo();

    // Set in the scene: each kind's card and the list that takes it
    engine::Template g_CreationTemplateEarth2, g_ContinentsGeoTemplate, g_ContinentsPoliticalTemplate;
    engine::Template g_CountriesTemplate, g_LandmarksTemplateEarth2;
    engine::Ref<engine::Node> t_CreationParentEarth2, t_ContinentsGeoParentEarth2, t_ContinentsPoliticalParentEarth2;
    engine::Ref<engine::Node> t_LandmarksParentEarth2;
    engine::Ref<engine::Node> CountryRowsOf(Continent continent) const { return countryRows[continent]; }
    NodeList t_CountriesParentEarth2;   // the records of each political map
    NodeList lockedCountriesPopupList;  // each covers its continent's page until the land is open

private:
    enum Tab { kCreation, kContinentsTab, kCountries, kLandmarks, kUpgrades };

    void OnStart() override;
    void OpenTab(Tab tab, LastEvent event, Screens type);
    void OpenContinentsPage(int page, LastEvent event, Screens type);
    void CheckAndPositionActivatedLandmarksPosition() const;
    void InfoPopup_RVBtn_Complete() { RVBtnAction(); }

    engine::Ref<engine::Node> ContinentsScreen, ContinentsGeoScreen, ContinentsPoilticalScreen;
    engine::Ref<engine::Node> CountriesScreen, LandmarksScreen;
    ImageList i_TopUIButtonsContinents, i_TopUIButtonsCountries;
    // By continent
    NodeList countryScreens, countryRows, atlasDots;
    engine::List<engine::Ref<engine::Label>> lockedCountriesPopupTxtList;

    engine::Ref<engine::Node> InfoPopup, InfoPopup_BG, RVBtnObj;
    engine::Ref<engine::Image> RVFlag;
    std::function<void()> RVBtnAction;
};

}  // namespace game
