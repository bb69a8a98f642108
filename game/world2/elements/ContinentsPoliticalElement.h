#pragma once

#include <vector>

#include "game/world2/atlas/Country.h"
#include "game/world2/elements/PhysicalElements.h"

namespace game {

// The political map of one continent. It can be drawn only as far as the land exists, and uncovers the countries of
// its list as it grows.
class ContinentsPoliticalElement : public World2Element {
public:
    static void Describe(engine::TypeBuilder<ContinentsPoliticalElement>& type);

    void Initialize() override;
    void LoadElements() override;
    int Limit() const override { return element->GetSavedElements(); }
    float GetExtraCostMultiplier() const override;
    PurchaseCategory Category() const override;

    // The list of countries. PopulateCountries builds it, once the planet and the screens exist.
    void PopulateCountries();
    void SetCountries();
    // By its name in any case; an empty record if there is none.
    Country GetCountry(std::string_view countryName) const;
    void MakeFlagsOff();
    std::vector<Country> MyCountries;
    float TotalPopulationUnlocked = 0;

    // Countries that have been uncovered, but not yet seen in the list
    engine::Saved<bool> IsAnyNewCountryAvailableToView() const {
        return {"IsAnyNewCountryAvailableToView_" + ElementName};
    }
    void SetNewlyUnlockedFalse();

    // The three buttons of a country's row
    void ShowZoom(const Country& country);
    void UnlockCountryFlag(const Country& country);
    void UnlockCountryInfo(const Country& country);

    // Set by the designer
    engine::Ref<ContinentsGeoElement> element;
    bool IsCountriesAvailable = false;
    std::string CountryInfo;  // the path of the text that Country::Parse reads

private:
    bool IsOpen() const override { return element->IsActivated(); }
    std::string LockText() const override;
    void ShowOpen(int amount) override;
    void OnFirstOpened() override {}
    int FullCount() const override { return element->MaxLimit; }
    bool IsPoliticalMap() const override { return true; }
    void OnRevealed() override { SetCountries(); }

    void AddCountry(Country country);
    // Tells whether the country is uncovered.
    bool SetCountry(const Country& country);
    void ShowDot() const;
    void Zoom(const Country& country);
    void AskForVideoToUnlockInfo();
    void UnlockCountryInfoSuccess();

    Country countrToUnlock;
};

class ContinentsPolitical final : public ContinentsPoliticalElement {};

}  // namespace game
