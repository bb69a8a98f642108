#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/panels/Style.h"

namespace engine::panels {

class Element;

// Rules that style elements by class and name. Of two rules that set one property, the later wins.
//
//     .toolbar .button, #Close { color: #FFFFFF; padding: 4 8; }    /* a descendant, or a name */
//     .button.pressed { opacity: 0.8; }                             /* both classes */
//
// Each widget has a class of its own ("label", "button", "text-field"), and the toolkit adds and removes "pressed",
// "disabled", "checked" and "focused".
class StyleSheet {
public:
    // The look of the widgets, to which a layout's own rules are added.
    static const StyleSheet& Default();

    // Throws std::invalid_argument for a malformed rule.
    void Add(std::string_view rules);
    Style Resolve(const Element& element) const;

private:
    // What one element must be.
    struct Step {
        std::string name;
        std::vector<std::string> classes;

        bool Matches(const Element& element) const;
    };
    struct Rule {
        std::vector<Step> steps;  // outermost first
        Style style;

        bool Matches(const Element& element) const;
    };

    std::vector<Rule> rules_;
};

}  // namespace engine::panels
