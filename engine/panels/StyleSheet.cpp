/*
 * Parses style rules from text and finds those that apply to an element. Add removes comments,
 * cuts the text at braces, commas, spaces and dots, and appends one Rule for each selector in the
 * order written. Resolve walks the rules in that order and merges each match over the earlier
 * ones, so order alone decides and a more specific selector gains nothing by it.
 */
#include "engine/panels/StyleSheet.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/panels/Element.h"

namespace engine::panels {
namespace {

// Order matters here: ".button.pressed" must follow ".button", and ".text-input .label" must
// follow ".label", or the general rule would win. Some numbers belong together too: the slider's
// knob is 14 wide and hangs over the end of the fill by 7, half its width, and the margin of 7
// beside the track leaves room for that.
constexpr std::string_view kDefaultRules = R"(
.document { color: #F4F6FF; font-size: 11; }
.label { padding: 1 2; }
.button { margin: 2; padding: 5 6; text-align: center; border-radius: 5; border-width: 1;
          background-color: #2B3778; border-color: #44539C; }
.button.pressed { background-color: #3F8CFF; }

.field { flex-direction: row; flex-wrap: wrap; align-items: center; margin: 2; min-height: 22; }
.field-input { flex-grow: 1; min-width: 64; min-height: 22; }

.toggle { flex-wrap: nowrap; }
.toggle .field-label { flex-grow: 1; }
.toggle-track { width: 28; height: 16; flex-shrink: 0; margin-left: 4; padding: 2; border-radius: 8;
                flex-direction: row; background-color: #44539C; }
.toggle-knob { width: 12; border-radius: 6; background-color: #F4F6FF; }
.toggle.checked .toggle-track { justify-content: flex-end; background-color: #35BE78; }

.text-input, .dropdown-input { padding: 3 5; border-radius: 5; border-width: 1; overflow: hidden;
                               flex-direction: row; align-items: center;
                               background-color: #0B1030; border-color: #44539C; }
.text-input .label { padding: 0; }
.text-caret { width: 1; height: 13; flex-shrink: 0; display: none; background-color: #F4F6FF; }
.text-field.focused .text-input { border-color: #3F8CFF; }
.text-field.focused .text-caret { display: flex; }

.slider-input { margin: 0 7; justify-content: center; }
.slider-track { height: 4; border-radius: 2; flex-direction: row; background-color: #44539C; }
.slider-fill { border-radius: 2; flex-direction: row; align-items: center; justify-content: flex-end;
               background-color: #3F8CFF; }
.slider-knob { width: 14; height: 14; flex-shrink: 0; margin-right: -7; border-radius: 7; background-color: #F4F6FF; }

.dropdown-text { flex-grow: 1; }
.dropdown-arrow, .foldout-arrow { width: 13; flex-shrink: 0; font-size: 7; text-align: center; color: #A9B2E0; }
.dropdown-popup { position: absolute; left: 0; top: 0; right: 0; bottom: 0; }
.dropdown-list { position: absolute; padding: 3 0; border-radius: 5; border-width: 1;
                 background-color: #131A3F; border-color: #44539C; }
.dropdown-item { flex-direction: row; align-items: center; padding: 4; }
.dropdown-item.pressed { background-color: #3F8CFF; }
.dropdown-check { width: 14; flex-shrink: 0; padding: 0; text-align: center; }

.foldout-header { flex-direction: row; align-items: center; min-height: 24; border-radius: 5; }
.foldout-header.pressed { background-color: #33407F; }
.foldout-title { flex-grow: 1; }
.foldout-content { margin-left: 6; }

.scroll-view, .list-view { overflow: hidden; }
.disabled { opacity: 0.4; }
)";

std::string WithoutComments(std::string_view text) {
    std::string result(text);
    for (std::size_t start; (start = result.find("/*")) != result.npos;) {
        const std::size_t end = result.find("*/", start + 2);
        result.erase(start, end == result.npos ? end : end + 2 - start);
    }
    // Selectors are split at spaces, so a line break between two steps has to become one.
    return Replace(result, "\n", " ");
}

}  // namespace

const StyleSheet& StyleSheet::Default() {
    // Parsed at the first call and kept until the program ends, so the reference may be held.
    static const StyleSheet sheet = [] {
        StyleSheet made;
        made.Add(kDefaultRules);
        return made;
    }();
    return sheet;
}

void StyleSheet::Add(std::string_view rules) {
    for (const std::string& text : Split(WithoutComments(rules), '}')) {
        if (IsBlank(text)) continue;
        const std::vector<std::string> halves = Split(text, '{');
        // Cutting at '}' leaves "selectors { declarations", so exactly one '{' must remain. A
        // missing or doubled brace ends up here.
        if (halves.size() != 2) throw std::invalid_argument("malformed style rule: " + Trim(text));
        Style style;
        // Parsed before any selector is stored, so a rule with a bad declaration adds nothing.
        // Rules before it in the text stay added.
        style.Parse(halves[1]);
        // Selectors joined by commas become separate rules, each with its own copy of the style.
        for (const std::string& selector : Split(halves[0], ',')) {
            Rule rule{.style = style};
            for (const std::string& step : Split(selector, ' ', EmptyPieces::Drop)) {
                // The first part is the name and the others are classes: ".button.pressed" gives
                // "", "button" and "pressed", and "#Close" gives "#Close" alone. A bare word such
                // as "button" is refused, because a name needs its '#'.
                const std::vector<std::string> parts = Split(step, '.');
                if (!parts[0].empty() && parts[0][0] != '#') throw std::invalid_argument("bad selector: " + step);
                rule.steps.push_back({TrimStart(parts[0], "#"), {parts.begin() + 1, parts.end()}});
            }
            // Reached when nothing stands before the brace, or nothing between or after commas.
            // Rule::Matches relies on there being at least one step.
            if (rule.steps.empty()) throw std::invalid_argument("a style rule has no selector: " + Trim(text));
            rules_.push_back(std::move(rule));
        }
    }
}

Style StyleSheet::Resolve(const Element& element) const {
    Style style;
    for (const Rule& rule : rules_) {
        if (rule.Matches(element)) style.Merge(rule.style);
    }
    return style;
}

bool StyleSheet::Step::Matches(const Element& element) const {
    // An empty name fits any element, and the element may have more classes than those wanted.
    return (name.empty() || name == element.Name()) &&
           std::ranges::all_of(classes, [&](const std::string& wanted) { return element.HasClass(wanted); });
}

bool StyleSheet::Rule::Matches(const Element& element) const {
    // Works from the innermost step outwards. The last step must fit the element itself; the
    // others are looked for among its ancestors.
    auto step = steps.rbegin();
    if (!step++->Matches(element)) return false;
    // Ancestors that do not fit are passed over, so a step need not be the direct parent. Taking
    // the nearest fit is enough, as it leaves the most ancestors for the outer steps.
    for (const Element* above = element.Parent(); above && step != steps.rend(); above = above->Parent()) {
        if (step->Matches(*above)) ++step;
    }
    return step == steps.rend();
}

}  // namespace engine::panels
