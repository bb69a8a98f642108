/*
 * Turns a snippet of XML into a live canvas with an event system and feeds it one finger. Show
 * must come first, because lookups by name start from the canvas it stores. It and the gestures
 * step the engine before returning, so a test can check the result straight away.
 */
#pragma once

#include "engine/RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/input/InputFeed.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineTest.h"

// A canvas built from XML, and a finger to try it with.
class InterfaceTest : public EngineTest {
protected:
    // Registered before a screen is shown, because its markup refers to components by type name.
    InterfaceTest() { engine::RegisterTypes(engine::TypeRegistry::Current()); }

    void Show(const std::string& nodes) {
        engine::Resources::AddFile("screen.xml", "<Canvas name='Canvas'><EventSystem/>" + nodes + "</Canvas>");
        canvas_ = engine::Instantiate(engine::Template::Load("screen"));
        Step();
    }

    engine::Ref<engine::Node> At(std::string_view name) const { return canvas_->FindDescendant(name); }
    // Left, bottom, width and height.
    std::vector<long> Bounds(std::string_view name) const {
        // Rounded to whole units, so tests can compare exactly despite small floating-point
        // errors.
        const engine::Rect rect = engine::RectTransform::CanvasRectOf(*At(name));
        return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Width()),
                std::lround(rect.Height())};
    }

    static void Press(engine::Vec2 point) {
        // Pointer 0 is shared by the gestures, so a move or release continues the press made here.
        engine::InputFeed::Press(0, point);
        Step();
    }
    static void Move(engine::Vec2 point) {
        engine::InputFeed::Move(0, point);
        Step();
    }
    static void Release(engine::Vec2 point) {
        engine::InputFeed::Release(0, point);
        Step();
    }
    static void Tap(engine::Vec2 point) {
        Press(point);
        Release(point);
    }

    engine::Ref<engine::Node> canvas_;
};
