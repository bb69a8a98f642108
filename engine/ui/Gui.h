#pragma once

#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"

namespace engine {

// Immediate-mode drawing over everything else, for diagnostics and simulated ads. Once a frame, drawn or not, the
// listeners of Pass() say what there is to see; the other functions are for them alone.
//
//     Gui::Pass().Add(this, [this] {
//         Gui::Label({10, 10, 200, 40}, version);
//         if (Gui::Button({10, 60, 100, 50}, "click")) Clicked();
//     });
class Gui {
public:
    // In canvas units from the top left corner, y downwards.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };

    static Delegate<>& Pass();

    static void Box(Area area, Color color);
    static void Picture(Area area, const Sprite& sprite);
    // From the top left corner; it shrinks to fit.
    static void Label(Area area, std::string_view text, float fontSize = 20, Color color = Color::White());
    // True in the pass after it was clicked. Only buttons stop a press from reaching what is behind.
    static bool Button(Area area, std::string_view text);
};

}  // namespace engine
