#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/prefs/Saved.h"
#include "game/state/Forward.h"

namespace game {

// A place on the globe: a node named "Kenya_pnt", under the name "Kenya".
struct CountryNameAndTransform {
    std::string Name;
    engine::Ref<engine::Node> Trans;
};
using MapPoints = std::vector<CountryNameAndTransform>;

// The active points at or under the root, each before its children.
MapPoints GatherMapPoints(const engine::Ref<engine::Node>& root);
// The first whose name contains `s`, if any.
const CountryNameAndTransform* CountryNameContains(std::string_view s, const MapPoints& toCheck);

// One country of a political map: its facts, its row in the continent's list and its flag on the globe.
struct Country {
    // Reads nine fields between tabs, in the order of the members below; missing texts stay empty.
    // Gives nothing for a country that has no map point, and throws if either number is missing or malformed.
    static std::optional<Country> Parse(std::string_view line, const MapPoints& points);

    void CreateRow(const engine::Template& card, const engine::Ref<engine::Node>& list);
    void CreateFlag(const engine::Template& flag);
    void ShowRevealed(std::string hint) const;
    void ShowCovered(std::string hint) const;

    // Saved under the country's name
    enum Novelty { kCovered, kNew, kSeen };
    engine::Saved<int> NewlyUnlocked() const { return {"IsNewlyUnlocked_" + CountryName}; }
    engine::Saved<bool> IsInfoUnlocked() const { return {"IsInfoUnlocked_" + CountryName}; }

    std::string CountryName;
    float UnlockValue = 0;  // the continent's reveal value that uncovers it
    std::string CountryCapital;
    float Population = 0;
    std::string AreaKm2, AreaSqMile, Currency, Language;
    std::string Info;  // "#" breaks the line; without any, the row has no info button

    int ElementIndex = 0;  // of its continent
    engine::Ref<engine::Node> t_CountryPointer, g_Flag;
    engine::Ref<engine::Image> i_Icon, i_FlagIcon;
    engine::Ref<engine::Label> t_Title, t_Info;
    engine::Ref<engine::Button> b_Zoom, b_Flag, b_Info;

private:
    void ShowRow(bool isRevealed, std::string hint) const;
};

}  // namespace game
