/*
 * Turns text declarations into the optional fields of a Style and lays one style over another.
 * Both work through ForEachProperty, the one table that pairs a property's name with its member
 * and, for switches and enumerations, with its words. Parse offers each declaration to the table,
 * where a Declare overload claims the name and a Read overload converts the text. Merge uses the
 * same table to copy what is set, so a field left out of it would be neither parsed nor merged.
 */
#include "engine/panels/Style.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TextValues.h"

namespace engine::panels {
namespace {

// The spellings of a switch's or an enumeration's values, in their order.
using Words = std::initializer_list<std::string_view>;

// A word's position is its value, so each list must keep the order of its enumeration, and for a
// switch the word for false comes first: "none" is 0 and leaves displayed false, "flex" is 1 and
// makes it true.
void ForEachProperty(auto visit) {
    // An initializer_list does not own its words. Those written inside a call below last only
    // until that call returns, so visit must not keep them.
    const Words aligns{"flex-start", "center", "flex-end", "stretch"};
    visit("display", &Style::displayed, Words{"none", "flex"});
    visit("position", &Style::absolute, Words{"relative", "absolute"});
    // With an empty name the sides are called plainly "left", "top", "right" and "bottom", without
    // a prefix.
    visit("", &Style::offset);
    visit("width", &Style::width);
    visit("height", &Style::height);
    visit("min-width", &Style::minWidth);
    visit("min-height", &Style::minHeight);
    visit("max-width", &Style::maxWidth);
    visit("max-height", &Style::maxHeight);
    visit("margin", &Style::margin);
    visit("padding", &Style::padding);
    visit("flex-grow", &Style::flexGrow);
    visit("flex-shrink", &Style::flexShrink);
    visit("align-self", &Style::alignSelf, aligns);
    visit("flex-direction", &Style::flexDirection, Words{"column", "row"});
    visit("flex-wrap", &Style::flexWrap, Words{"nowrap", "wrap"});
    visit("align-items", &Style::alignItems, aligns);
    visit("justify-content", &Style::justifyContent, Words{"flex-start", "center", "flex-end", "space-between"});
    visit("overflow", &Style::clips, Words{"visible", "hidden"});
    visit("background-color", &Style::backgroundColor);
    visit("background-image", &Style::backgroundImage);
    visit("image-tint", &Style::imageTint);
    visit("border-width", &Style::borderWidth);
    visit("border-color", &Style::borderColor);
    visit("border-radius", &Style::borderRadius);
    visit("opacity", &Style::opacity);
    visit("scale", &Style::scale);
    visit("visibility", &Style::visible, Words{"hidden", "visible"});
    visit("color", &Style::color);
    visit("font-size", &Style::fontSize);
    visit("font-weight", &Style::bold, Words{"normal", "bold"});
    visit("font-style", &Style::italic, Words{"normal", "italic"});
    visit("white-space", &Style::wrapsText, Words{"nowrap", "normal"});
    visit("text-align", &Style::textAlign, Words{"left", "center", "right"});
}

void Read(std::optional<float>& into, std::string_view text) {
    into = ParseFloat(text);
}

void Read(std::optional<Color>& into, std::string_view text) {
    into = ParseColor(text);
}

void Read(std::optional<Sprite>& into, std::string_view text) {
    into = Sprite::Load(text);
}

void Read(std::optional<Length>& into, std::string_view text) {
    // The number ends at the first '%' or 'v', or at the end of the text: "50%" gives "50" and
    // "%", "5vw" gives "5" and "vw", and "12" has an empty unit and counts as panel units.
    const std::size_t end = std::min(text.find_first_of("%v"), text.size());
    const std::string_view unit = text.substr(end);
    if (!unit.empty() && unit != "%" && unit != "vw") throw std::invalid_argument("unknown unit");
    using enum Length::Unit;
    into = Length(ParseFloat(text.substr(0, end)), unit.empty() ? Units : unit == "%" ? Percent : ScreenWidth);
}

template <class T>
void Read(std::optional<T>& into, std::string_view text, Words words) {
    const auto found = std::ranges::find(words, text);
    if (found == words.end()) throw std::invalid_argument("expected one of " + Join(", ", words));
    // The index becomes the value: among the aligns "center" is found at 1, which is
    // Align::Center.
    into = static_cast<T>(found - words.begin());
}

// Each of these tells whether the declaration is about its property.
template <class T>
bool Declare(std::string_view property, std::optional<T>& into, std::string_view name, std::string_view text,
             auto... words) {
    // The type of the field and the presence of words choose the Read overload. A bad value throws
    // from there, so true means that the value was also stored.
    if (name == property) Read(into, text, words...);
    return name == property;
}

template <class T>
bool Declare(std::string_view property, Sides<T>& into, std::string_view name, std::string_view text) {
    if (name == property) {
        const std::vector<std::string> values = Split(text, ' ', EmptyPieces::Drop);
        // Passes one, two or four values; 4 % 3 is 1, and more than four leave a remainder of 4.
        if (values.empty() || 4 % values.size() != 0) throw std::invalid_argument("expected one, two or four values");
        std::size_t index = 0;
        // The values are dealt out clockwise from the top and start over when they run out: "4 8"
        // gives top 4, right 8, bottom 4 and left 8.
        for (auto* side : {&into.top, &into.right, &into.bottom, &into.left})
            Read(*side, values[index++ % values.size()]);
        return true;
    }
    // The side comes last in the name, also for borders: "border-width" yields
    // "border-width-left". The chain below stops at the first side that claims the name.
    const std::string prefix = property.empty() ? "" : std::string(property) + "-";
    return Declare(prefix + "left", into.left, name, text) || Declare(prefix + "top", into.top, name, text) ||
           Declare(prefix + "right", into.right, name, text) || Declare(prefix + "bottom", into.bottom, name, text);
}

template <class T>
void Override(std::optional<T>& value, const std::optional<T>& other) {
    // An unset value means no opinion, so it leaves the earlier one alone; merging cannot unset a
    // field.
    if (other) value = other;
}

template <class T>
void Override(Sides<T>& sides, const Sides<T>& other) {
    // Each side is merged on its own, so a later "margin-left" keeps the other three margins of an
    // earlier "margin".
    for (auto side : {&Sides<T>::left, &Sides<T>::top, &Sides<T>::right, &Sides<T>::bottom}) {
        Override(sides.*side, other.*side);
    }
}

}  // namespace

// Declarations take effect one by one: when a bad one throws, those before it have already been
// stored. Of two for the same property, the later wins.
void Style::Parse(std::string_view declarations) {
    for (const std::string& declaration : Split(declarations, ';')) {
        // The piece after a final semicolon is blank.
        if (IsBlank(declaration)) continue;
        try {
            const std::size_t colon = declaration.find(':');
            if (colon == declaration.npos) throw std::invalid_argument("expected a colon");
            const std::string name = Trim(declaration.substr(0, colon)), text = Trim(declaration.substr(colon + 1));
            bool isKnown = false;
            ForEachProperty([&](std::string_view property, auto member, auto... words) {
                // Once a property has claimed the declaration, the short circuit keeps the rest of
                // the table from looking at it.
                isKnown = isKnown || Declare(property, this->*member, name, text, words...);
            });
            if (!isKnown) throw std::invalid_argument("unknown property");
        } catch (const std::exception& error) {
            // Rethrown with the declaration's text, since the inner messages do not say where the
            // trouble is.
            throw std::invalid_argument(fmt::format("style \"{}\": {}", Trim(declaration), error.what()));
        }
    }
}

void Style::Merge(const Style& other) {
    ForEachProperty([&](std::string_view, auto member, auto...) { Override(this->*member, other.*member); });
}

}  // namespace engine::panels
