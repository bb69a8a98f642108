#pragma once

#include "game/world2/elements/CountryElement.h"

namespace game {

// A famous building or mountain, which opens with its country and rises out of the globe as it is bought.
class LandMarkElement : public World2Element {
public:
    static void Describe(engine::TypeBuilder<LandMarkElement>& type);

    void Initialize() override;
    void LoadElements() override;
    PurchaseCategory Category() const override;
    void RevealPurchase(const engine::Ref<EnableObjects>& host, float seconds) override;

    // The magnifier on its card.
    void Zoom();

    // Set by the designer. Its country is the first of these that is set; with none, it is open from the start.
    std::string ElementCountryName;
    engine::Ref<CountryElement> africaElement, asiaElement, southAmericaElement, europeElement, northAmericaElement,
        oceaniaElement;
    engine::Ref<CountryElement> Home() const;

private:
    bool IsOpen() const override;
    std::string LockText() const override;
    void ShowOpen(int amount) override;
    void OnFirstOpened() override;

    // Its first child is the part that rises.
    engine::Ref<engine::Node> Model() const;

    float f_ScaleRange = 0;  // how deep the scene buries it
};

class LandMarkElementData final : public LandMarkElement {};

}  // namespace game
