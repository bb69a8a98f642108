/*
 * Watches a pointer stroke for a set order of screen corners and toggles a small menu when it
 * matches. OnStart turns the text into sequenceArray_, OnUpdate clears the tracking at each press
 * and feeds the held position to Track, and Draw is registered with the GUI pass when the menu
 * opens.
 */
#include "sdk/services/configurator/tools/SecretTestMenu.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Gui.h"
#include "sdk/services/configurator/tools/UploadConfigDiffService.h"

using namespace engine;

namespace Velmora::WebConfigurator {
namespace {

ScreenCorner CornerNamed(std::string_view code) {
    if (code == "TL" || code == "UL") return ScreenCorner::TopLeft;
    if (code == "BL" || code == "DL") return ScreenCorner::BottomLeft;
    if (code == "TR" || code == "UR") return ScreenCorner::TopRight;
    if (code == "BR" || code == "DR") return ScreenCorner::BottomRight;
    return ScreenCorner::None;
}

// Empty, with an error, for a text that cannot be used.
std::vector<ScreenCorner> ParseSequence(std::string text) {
    if (text.ends_with(';')) text.pop_back();
    std::vector<ScreenCorner> corners;
    for (const std::string& code : Split(ToUpper(text), ';')) corners.push_back(CornerNamed(code));

    const auto unknown = std::ranges::count(corners, ScreenCorner::None);
    if (unknown == 0) return corners;
    Console::Error(unknown == std::ssize(corners)
                       ? "Sequence is empty! You must enter a sequence!"
                       : "Sequence is invalid. Not possible to unlock screen with this sequence.");
    return {};
}

ScreenCorner CornerAt(Vec2 position) {
    // With CornerSize 0.2 and a screen of 1000 by 500, near is (200, 100) and far is (800, 400).
    // As y grows upwards, (150, 450) is the top left, and (500, 450) is no corner.
    const Vec2 near = Screen::kSize * SecretTestMenu::CornerSize;
    const Vec2 far = Screen::kSize - near;
    const bool top = position.y >= far.y;
    if (!top && position.y > near.y) return ScreenCorner::None;
    if (position.x <= near.x) return top ? ScreenCorner::TopLeft : ScreenCorner::BottomLeft;
    if (position.x >= far.x) return top ? ScreenCorner::TopRight : ScreenCorner::BottomRight;
    return ScreenCorner::None;
}

}  // namespace

void SecretTestMenu::Describe(TypeBuilder<SecretTestMenu>& type) {
    type.Field("sequence", &SecretTestMenu::sequence);
}

void SecretTestMenu::OnCreate() {
    if (Scene::FindAll<SecretTestMenu>().size() > 1) return GetNode()->Destroy();
    GetNode()->SetPersistent(true);
}

void SecretTestMenu::OnStart() {
    sequenceArray_ = ParseSequence(sequence);
}

void SecretTestMenu::OnUpdate() {
    if (Input::PointerDown()) ResetTracking();
    if (Input::PointerHeld()) Track(Input::PointerPosition());
}

void SecretTestMenu::Track(Vec2 position) {
    const ScreenCorner corner = CornerAt(position);
    // Resting in a corner counts once. Passing through the middle sets lastCorner_ to None, so
    // coming back counts again, which is how BR can follow BR in the default sequence.
    if (std::exchange(lastCorner_, corner) == corner || corner == ScreenCorner::None) return;
    inputSequence_.push_back(corner);
    // Keeps as many corners as the sequence has: for TL;TR, the path BL, TL, TR loses BL and
    // matches.
    if (inputSequence_.size() > sequenceArray_.size()) inputSequence_.erase(inputSequence_.begin());
    // Two empty lists are equal, so without the first test an unusable sequence would open the
    // menu at the first corner touched.
    if (sequenceArray_.empty() || inputSequence_ != sequenceArray_) return;

    ResetTracking();
    hidden_ = !hidden_;
    // The exit button and OnDisable set hidden_ but leave Draw registered; removing it here keeps
    // the menu from being drawn twice after it reopens.
    Gui::Pass().RemoveAll(this);
    if (!hidden_) Gui::Pass().Add(this, &SecretTestMenu::Draw);
}

void SecretTestMenu::ResetTracking() {
    inputSequence_.clear();
    lastCorner_ = ScreenCorner::None;
}

void SecretTestMenu::Draw() {
    if (hidden_) return;
    const auto area = [](float left) {
        return Gui::Area{left * Screen::kWidth, 0.9f * Screen::kHeight, 0.2f * Screen::kWidth, 0.1f * Screen::kHeight};
    };
    if (Gui::Button(area(0.3f), "Upload Config Diff File")) UploadConfigDiffService::UploadIfInitialized();
    if (Gui::Button(area(0.5f), "Exit Secret Menu")) hidden_ = true;
}

}  // namespace Velmora::WebConfigurator
