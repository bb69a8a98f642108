#pragma once

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Sits on a political continent's list of countries: whatever is new counts as seen while the list is showing.
class CountryList final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CountryList>& type);

    int continent = 0;

private:
    void OnUpdate() override;
};

}  // namespace game
