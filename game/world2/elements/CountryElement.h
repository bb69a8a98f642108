#pragma once

#include "game/world2/Continent.h"
#include "game/world2/elements/World2Element.h"

namespace game {

// A country that is built unit by unit. Once complete, its card gives way to its facts and its flag.
class CountryElement : public World2Element {
public:
    static void Describe(engine::TypeBuilder<CountryElement>& type);
    explicit CountryElement(Continent continent) : continent_(continent) {}

    void Initialize() override;
    bool CheckElement() override;
    bool IsMaxed() const override { return SavedIsMaxed(); }
    PurchaseCategory Category() const override;

    // The three buttons of a complete country, and the reward of both flag videos
    void CallFlagSearchBtn();
    void CallFlagRVBtn();
    void CallInfoBtn();
    void CallFlagRVBtn_Complete();
    void OpenInfoPopup();

    // The flag has been won, and stands on the globe.
    engine::Saved<bool> IsFlagSearch() const { return {"IsFlagSearch" + ElementName}; }
    engine::Ref<engine::Node> FlagObj;

    // Set by the designer. Only the keys are translated.
    std::string InfoTitle, Populaction, Area;
    std::string CapitalKey, LanguageKey, CurrencyKey, FactsKey;
    engine::Sprite Flag;         // on the card and in the popup
    engine::Sprite FlagTexture;  // on the globe

private:
    bool IsOpen() const override;
    void ShowComplete() override;
    float GrantTarget() const override { return ClampedTarget(); }
    std::string Make100Tag() const override;
    void SetIsMaxed(bool maxed) override { SavedIsMaxed() = maxed; }
    engine::Saved<bool> SavedIsMaxed() const { return {"IsMaxed" + ElementName}; }

    void UpdaInfoBtns() const;
    void BindFlag();
    void OnOffFlagObj() const;
    void ZoomToFlag();
    void PlayClick() const;

    Continent continent_;
    bool hasSoughtFlag_ = false;
};

// The six kinds differ in the countries that their assets may ask for.
struct AfricaElement final : CountryElement {
    static void Describe(engine::TypeBuilder<AfricaElement>& type);
    AfricaElement() : CountryElement(kAfrica) {}
};
struct AsiaElement final : CountryElement {
    static void Describe(engine::TypeBuilder<AsiaElement>& type);
    AsiaElement() : CountryElement(kAsia) {}
};
struct SouthAmericaElement final : CountryElement {
    static void Describe(engine::TypeBuilder<SouthAmericaElement>& type);
    SouthAmericaElement() : CountryElement(kSouthAmerica) {}
};
struct EuropeElement final : CountryElement {
    static void Describe(engine::TypeBuilder<EuropeElement>& type);
    EuropeElement() : CountryElement(kEurope) {}
};
struct NorthAmericaElement final : CountryElement {
    static void Describe(engine::TypeBuilder<NorthAmericaElement>& type);
    NorthAmericaElement() : CountryElement(kNorthAmerica) {}
};
struct OceaniaElement final : CountryElement {
    static void Describe(engine::TypeBuilder<OceaniaElement>& type);
    OceaniaElement() : CountryElement(kOceania) {}
};

}  // namespace game
