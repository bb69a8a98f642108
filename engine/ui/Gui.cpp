/*
 * Records immediate-mode calls as commands and shows them as an overlay. In its late update the
 * layer empties the list and raises the pass, whose listeners fill it again through Record;
 * Covers, Parts and Draw read that list until the next pass. A click arriving in between is kept
 * for the button that claims it. Pass() has to be called before the drawing functions, because it
 * creates the layer they write to.
 */
#include "engine/ui/Gui.h"

#include <limits>

#include "engine/core/Static.h"
#include "engine/draw/Batcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Overlay.h"

namespace engine {
namespace {

constexpr float kSmallestText = 10;
constexpr BoxStyle kButtonLook{
    .fill = Color::Hex(0x2B3778), .radius = 10, .borderWidth = 2, .borderColor = Color::Hex(0xA9B2E0)};

struct Command {
    enum class Kind { Box, Picture, Label, Button };

    Kind kind;
    Rect rect;
    Color color;
    std::string text;
    float fontSize = 0;
    Sprite sprite;

    bool IsButtonAt(Vec2 point) const { return kind == Kind::Button && rect.Contains(point); }
};

// Runs the pass and keeps what it said until the next one.
class GuiLayer final : public Overlay {
public:
    std::vector<Command> commands;
    std::optional<PointerEvent> click;

    bool Covers(Vec2 point) const override {
        return std::ranges::any_of(commands, [&](const Command& command) { return command.IsButtonAt(point); });
    }

    std::vector<Part> Parts() const override {
        std::vector<Part> parts;
        for (const Command& command : commands) {
            if (command.text.empty()) continue;
            const bool isButton = command.kind == Command::Kind::Button;
            parts.push_back({isButton ? "Button" : "Label", command.text, isButton, command.rect.Center()});
        }
        return parts;
    }

    void Draw(Batcher& batcher, const Rect&, const CanvasState&) const override {
        // Recorded rectangles are in canvas units already, so the node's transform must not be
        // applied to them.
        batcher.SetTransform(Mat4(1));
        for (const Command& command : commands) {
            TextStyle style{.size = command.fontSize, .minSize = kSmallestText};
            // Boxes and pictures end with `continue`; buttons and labels go on to the text below,
            // so a button's text lands on top of its box.
            switch (command.kind) {
                case Command::Kind::Box: batcher.DrawRect(command.rect, command.color); continue;
                case Command::Kind::Picture: batcher.DrawSprite(command.sprite, command.rect); continue;
                case Command::Kind::Button: batcher.DrawBox(command.rect, kButtonLook); break;
                case Command::Kind::Label:
                    style.align = HorizontalAlign::Left;
                    style.verticalAlign = VerticalAlign::Top;
            }
            batcher.DrawText(command.text, command.rect, style, {.color = command.color});
        }
    }

private:
    void OnCreate() override { SetSortingOrder(std::numeric_limits<int>::max()); }
    void OnPointerClick(const PointerEvent& event) override { click = event; }
    void OnLateUpdate() override {
        // The list is cleared before the pass so that it lasts until the next one. The click is
        // dropped after it, so one that no button claimed cannot set off a button that appears
        // later.
        commands.clear();
        Gui::Pass().RaiseGuarded("Gui::Pass");
        click.reset();
    }
};

struct State {
    Delegate<> pass;
    Ref<GuiLayer> layer;
};
Static<State> state;

Command& Record(Command::Kind kind, Gui::Area area) {
    // An area counts y down from the top, a canvas rectangle up from the bottom. On a screen 1000
    // high, y 60 and height 50 put the lower edge at 890.
    const Vec2 min(area.x, Screen::kHeight - area.y - area.height);
    // The reference holds only until the next command is recorded, as the vector may move.
    return state->layer->commands.emplace_back(kind, Rect{min, min + Vec2(area.width, area.height)});
}

}  // namespace

Delegate<>& Gui::Pass() {
    if (!state->layer) {
        const Ref<Node> node = Scene::Add("Gui");
        node->SetPersistent(true);
        state->layer = node->Add<GuiLayer>();
    }
    return state->pass;
}

void Gui::Box(Area area, Color color) {
    Record(Command::Kind::Box, area).color = color;
}

void Gui::Picture(Area area, const Sprite& sprite) {
    Record(Command::Kind::Picture, area).sprite = sprite;
}

void Gui::Label(Area area, std::string_view text, float fontSize, Color color) {
    Command& label = Record(Command::Kind::Label, area);
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
}

bool Gui::Button(Area area, std::string_view text) {
    Command& button = Record(Command::Kind::Button, area);
    button.text = text;
    button.fontSize = area.height / 2;
    std::optional<PointerEvent>& click = state->layer->click;
    // The layer gets the click as a whole, so the press and the release are both checked against
    // this button.
    const bool wasClicked = click && button.IsButtonAt(click->position) && button.IsButtonAt(click->pressPosition);
    // Used up here, so an overlapping button later in the pass does not answer too.
    if (wasClicked) click.reset();
    return wasClicked;
}

}  // namespace engine
