#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// What either of the two info popups says about a country, ready to be shown.
struct CountryFacts {
    std::string name;
    engine::Sprite map, flag;
    std::string capital, population, area, language, currency;
    std::string facts;
};

// The labels and pictures that those popups have in common.
class FactSheet final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FactSheet>& type);

    void Show(std::string heading, const CountryFacts& country) const;

private:
    engine::Ref<engine::Image> map, flag;
    engine::Ref<engine::Label> title, capital, population, area, language, currency, factsTitle, facts;
};

}  // namespace game
