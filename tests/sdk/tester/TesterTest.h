/*
 * Works the tester overlay as a finger would: a test adds its configuration, opens the overlay,
 * then looks controls up by their text and sends pointer or key events with frames stepped in
 * between. Document dereferences the handler's document unchecked, so Tap and FieldOf need an
 * overlay that is already there, which is what Open is for.
 */
#pragma once

#include "engine/input/InputFeed.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/tester/RegisterTypes.h"
#include "sdk/tester/core/TesterGUIDocumentHandler.h"
#include "sdk/tester/core/TesterGUIService.h"
#include "tests/sdk/SdkTest.h"

// The SDK's foundation with the tester overlay, which is worked through the real pointer.
class TesterTest : public SdkTest {
protected:
    TesterTest() { Register(Velmora::RegisterTesterTypes); }

    static auto Service() { return Core::GetService<Velmora::TesterGUI::TesterGUIService>(); }
    static engine::panels::Document& Document() {
        return *Velmora::TesterGUI::TesterGUIDocumentHandler::Instance()->Doc();
    }

    // Takes the inside of the JSON object without its braces: "a": 1 becomes
    // {"TesterGUIConfigNode": {"a": 1}}.
    void ConfigureOverlay(const std::string& members) { Configure(R"({"TesterGUIConfigNode": {)" + members + "}}"); }
    // Starts the SDK if need be.
    void Open(const std::string& nodes = {}) {
        // The nodes count only on the call that starts the SDK; once the service exists they are
        // ignored.
        if (!Service()) StartSdk(nodes);
        Step(2);
        Service()->Show();
        Step(3);
        ASSERT_TRUE(Service()->IsVisible());
    }

    // Needs at least one point. A frame passes before each move, and the first move goes to the
    // pressed point itself, so a single point makes a tap.
    static void Drag(const std::vector<engine::Vec2>& points) {
        engine::InputFeed::Press(0, points.front());
        for (engine::Vec2 point : points) {
            Step();
            engine::InputFeed::Move(0, point);
        }
        Step();
        engine::InputFeed::Release(0, points.back());
        Step(3);
    }
    // Scrolls to each text and taps it. Of several alike, the last one in view counts.
    static void Tap(std::initializer_list<std::string_view> texts) {
        for (std::string_view text : texts) {
            Document().Reveal(text);
            std::optional<engine::Vec2> point;
            // Later matches overwrite earlier ones, and parts under OutputPanel are passed over,
            // since printed output may repeat a control's caption.
            for (const auto& part : Document().Parts()) {
                if (part.isControl && part.text == text && part.point &&
                    part.path.find("OutputPanel") == std::string::npos)
                    point = part.point;
            }
            // A failure leaves Tap and skips the remaining texts, but the calling test goes on.
            ASSERT_TRUE(point) << text << " cannot be reached";
            Drag({*point});
        }
    }
    // Key down and key up fall in separate frames.
    static void PressEscape() {
        engine::InputFeed::KeyDown(engine::Key::Escape);
        Step();
        engine::InputFeed::KeyUp(engine::Key::Escape);
        Step();
    }

    // What is in view, in the overlay and in immediate mode.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& overlay : engine::Scene::FindAll<engine::Overlay>()) {
            for (const auto& part : overlay->Parts()) {
                if (!part.isControl) texts.push_back(part.text);
            }
        }
        return texts;
    }
    // The field with this caption.
    template <class T>
    static T& FieldOf(std::string_view caption) {
        for (const auto& field : Document().Root()->FindAll<T>()) {
            if (field->Text() == caption) return *field;
        }
        throw std::logic_error("no field " + std::string(caption));
    }
};
