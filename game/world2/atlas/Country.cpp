/*
 * Turns one tab-separated line into a country, then gives it a row in a list and a flag on the
 * globe. Parse needs the map points that GatherMapPoints collected, because a country keeps the
 * node of its point. CreateRow must come before CreateFlag and the two Show methods, since those
 * write to the pictures, labels and buttons that it finds in the row. ShowRevealed and ShowCovered
 * both pass through ShowRow and differ in the picture they set afterwards.
 */
#include "game/world2/atlas/Country.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/view/GlobeFlag.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kPointMark = "_pnt";
constexpr size_t kFieldCount = 9;
constexpr Color kCoveredInk{0.5f, 0.5f, 0.5f, 1};

// The card also serves the countries that are bought. These are the parts that a record shows.
constexpr std::string_view kRecordParts[] = {"bg", "Well", "Icon", "Text", "TextUnlock"};

Sprite FirstNamed(const List<Sprite>& sprites, std::string_view part) {
    // Case is ignored and a partial match is enough, so list order decides when several names
    // contain the part.
    const auto found =
        std::ranges::find_if(sprites, [&](const Sprite& sprite) { return ContainsIgnoreCase(sprite.Name(), part); });
    return found == sprites.end() ? Sprite() : *found;
}

void Offer(Button& button, bool offered) {
    button.interactable = offered;
    button.GetNode()->SetActive(offered);
}

}  // namespace

MapPoints GatherMapPoints(const Ref<Node>& root) {
    MapPoints points;
    // An inactive node ends the walk here, which leaves out its whole subtree, even children that
    // are active themselves.
    if (!root->Active()) return points;
    if (Contains(root->Name(), kPointMark)) points.push_back({Replace(root->Name(), kPointMark, ""), root});
    for (const Ref<Node>& child : root->Children()) std::ranges::move(GatherMapPoints(child), back_inserter(points));
    return points;
}

// The result points into `toCheck`, so it holds only while that list lives and stays unchanged.
const CountryNameAndTransform* CountryNameContains(std::string_view s, const MapPoints& toCheck) {
    const auto found = std::ranges::find_if(toCheck, [&](const auto& point) { return Contains(point.Name, s); });
    return found == toCheck.end() ? nullptr : &*found;
}

std::optional<Country> Country::Parse(std::string_view line, const MapPoints& points) {
    // A quote followed by a tab is removed before the split, so that tab separates nothing: the
    // texts on both sides end up in one field.
    std::vector<std::string> fields = Split(Replace(line, "\"\t", ""), '\t');
    const CountryNameAndTransform* point = CountryNameContains(fields[0], points);
    // Tested before the numbers are read, so a line without a point gives nothing even if its
    // numbers are malformed.
    if (!point) return std::nullopt;
    // A line of six fields gains three empty ones, and anything past the ninth is dropped, so the
    // indexes below exist.
    fields.resize(kFieldCount);
    return Country{.CountryName = fields[0],
                   .UnlockValue = ParseFloat(fields[1]),
                   .CountryCapital = fields[2],
                   .Population = ParseFloat(fields[3]),
                   .AreaKm2 = fields[4],
                   .AreaSqMile = fields[5],
                   .Currency = fields[6],
                   .Language = fields[7],
                   .Info = fields[8],
                   .t_CountryPointer = point->Trans};
}

void Country::CreateRow(const Template& card, const Ref<Node>& list) {
    const Ref<Node> row = Instantiate(card, list);
    row->SetName(CountryName + " Record");
    for (const Ref<Node>& part : row->Children()) part->SetActive(std::ranges::count(kRecordParts, part->Name()) > 0);
    // It sits inside Icon, which stays active, so the loop over the direct children does not reach
    // it.
    row->Child("Icon/MultiplierBG")->SetActive(false);

    i_Icon = row->Child("Icon")->Get<Image>();
    i_FlagIcon = row->Child("ButtonFlag/Image")->Get<Image>();
    t_Title = row->Child("Text")->Get<Label>();
    t_Info = row->Child("TextUnlock")->Get<Label>();
    b_Zoom = row->Child("ButtonZoom")->Get<Button>();
    b_Flag = row->Child("ButtonFlag")->Get<Button>();
    b_Info = row->Child("ButtonInfo")->Get<Button>();
}

void Country::CreateFlag(const Template& flag) {
    g_Flag = Instantiate(flag, t_CountryPointer);
    g_Flag->SetActive(false);
    // Nearly flat on the map, to be read from above.
    g_Flag->SetLocalEuler({-80, 0, 0});
    g_Flag->SetLocalScale(Vec3(4));
    // Without a matching picture, both the row and the globe flag keep what their templates
    // brought.
    if (const Sprite picture = FirstNamed(GameManagerWorld2::Instance()->s_CountryFlags, CountryName)) {
        i_FlagIcon->sprite = picture;
        DressFlag(*g_Flag, picture);
    }
}

void Country::ShowRevealed(std::string hint) const {
    ShowRow(true, std::move(hint));
    // Better no picture than the lock of a country still covered.
    const Sprite icon = FirstNamed(GameManagerWorld2::Instance()->s_CountryIcons, CountryName);
    i_Icon->GetNode()->SetActive(bool(icon));
    if (icon) {
        i_Icon->sprite = icon;
    } else {
        Console::Warning("Country Icon Error : no picture is named after " + CountryName);
    }
    // The video mark stays on the info button until the facts have been unlocked.
    if (const Ref<Node> video = b_Info->GetNode()->FindChild("Video")) video->SetActive(!IsInfoUnlocked());
}

void Country::ShowCovered(std::string hint) const {
    ShowRow(false, std::move(hint));
    // ShowRevealed may have hidden the icon for lack of a picture, so it is switched on again.
    i_Icon->GetNode()->SetActive(true);
    i_Icon->sprite = GameManagerWorld2::Instance()->DisableElementIcon;
}

void Country::ShowRow(bool isRevealed, std::string hint) const {
    t_Title->SetText(CountryName);
    t_Info->SetText(std::move(hint));
    t_Title->color = t_Info->color = isRevealed ? Color::White() : kCoveredInk;
    Offer(*b_Zoom, isRevealed);
    Offer(*b_Flag, isRevealed);
    Offer(*b_Info, isRevealed && !Info.empty());
}

}  // namespace game
