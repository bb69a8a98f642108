#pragma once

#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "game/state/Singleton.h"
#include "game/state/WorldManager.h"
#include "game/world2/Continent.h"

namespace game {

class ContinentsGeoElement;
class ContinentsPoliticalElement;
class CountryElement;
class LandMarkElement;
class OceanElement;
class Upgrade;
class World2Element;
class World2Upgrades;
struct Country;

// The manager of the second Earth: its lists, its globe and its one second.
class GameManagerWorld2 : public Singleton<GameManagerWorld2, WorldManager> {
public:
    template <class T>
    using RefList = engine::List<engine::Ref<T>>;

    static void Describe(engine::TypeBuilder<GameManagerWorld2>& type);
    GameManagerWorld2() : Singleton(World::Earth2) {}

    // The second Earth as a world
    RefList<ElementBase> AllElements() const override;
    engine::Ref<engine::Button> FirstBuyButton() const override;
    void Operations() override;
    void CheckElements(bool IsForced = false) override;
    void CheckEnergies() override;
    void CheckUpgrades() const;
    void CheckAllMissions() override;
    void ActivateUI(bool IsActivate) override;
    void OnEnter() override;
    void ReportPurchases() const override;
    engine::List<Gift> CreationGifts() const override;
    engine::List<Gift> ContinentGifts() const override;
    void OpenUnlockPopup() override;
    void ShowUnlockCountdown(const std::optional<UnlockCountdown>& countdown) override;

    // Its content. Gates, missions and offers know an element by its position.
    RefList<OceanElement> OceanElements;                  // Pacific, Atlantic, Indian, Arctic, Southern
    RefList<ContinentsGeoElement> ContinentsGeoElements;  // by Continent, then Antarctica
    RefList<ContinentsPoliticalElement> ContinentsPoliticalElements;
    RefList<CountryElement> AfricaCountriesElements, AsiaCountriesElements, SouthAmericaCountriesElements,
        EuropeCountriesElements, NorthAmericaCountriesElements, OceaniaCountriesElements;
    const RefList<CountryElement>& CountriesOf(Continent continent) const;
    RefList<LandMarkElement> LandMarkElements;
    RefList<Upgrade> ExtraUpgrades;
    RefList<World2Upgrades> Upgrades;

    // The globe, which is built on the first visit
    void OnOffContinentsCountriesObjs(bool isContinents, bool isCountries);
    void TakeDownMapFlags();
    // A country's flag stands at the same point on its card and in the atlas. While the card's is up, the atlas's
    // stays down, or the two would look like one flag and its shadow.
    bool IsCardFlagUpAt(const engine::Ref<engine::Node>& point) const;
    void TakeDownMapFlagsAt(const engine::Ref<engine::Node>& point);
    engine::Ref<engine::Node> g_Earth2MainObject, g_Earth2CloudObject;
    engine::Ref<engine::Node> ContinentsObj, CountriesObj;
    NodeList CountriesParent;  // of each continent's map points
    NodeList LandMarkObjects;  // in the order of LandMarkElements
    engine::Template g_FlagTemplate;

    // Pictures. A country takes the first whose name contains its own, so the shortest names come first.
    engine::List<engine::Sprite> s_CountryIcons, s_CountryFlags;
    engine::Sprite DisableElementIcon;

    // The facts of a country of the political map
    void OpenInfoPopup(const Country& country);
    void CloseInfoPopup();

    bool IsAnyNotificationDotAvailable() const;
    engine::Saved<bool> IsLandMarkNotificationDotAvailable{"IsLandMarkNotificationDotAvailable"};
    engine::Saved<bool> IsTutorialComplete{"IsTutorialComplete2"};

private:
    void OnCreate() override;

    void BuildPlanet() override;
    LoadPlan PlanLoading() override;
    void LoadCountriesAndTheRest();
    void OnLoaded() override;
    engine::Routine FlagLookAtIEnum();

    void CountTowardsMissions(float earned) override;
    void CoverLockedContinents() const;
    void ShowPopulation() const;

    engine::Ref<engine::Node> notificationDot, landmarkNotificationDot;
    engine::Ref<engine::Node> g_CountryInfoPopup;
    // What the open tab wants of the globe, which may not exist yet.
    bool showsContinents_ = true, showsCountries_ = false;
};

}  // namespace game
