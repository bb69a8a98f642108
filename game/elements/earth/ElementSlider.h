#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// A requirement row of a locked card: how far the player has got with one element. A tap scrolls to that element.
class ElementSlider final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ElementSlider>& type);

    // The position of a name in its tab, or -1.
    static int GetElementIndex(std::string_view name);
    static int GetPreservationIndex(std::string_view name);

    // The refresh, which runs once a second.
    void DataInitialize();
    // Shows the sprite named after the element and "___". Only a row that has found its picture answers taps.
    void LoadImages() { changeIcon(objectType + "___"); }
    void changeIcon(const std::string& ObjectName);

    std::string objectType;  // the element's name
    engine::Ref<engine::Label> MainText;
    engine::Ref<engine::Label> maxlimitText;  // holds the number that is required
    engine::Ref<engine::Image> fillImage, IconImage;
    engine::Ref<engine::Button> button;

private:
    void OnEnable() override;
    void OnStart() override;
    bool IsCreation() const;
    void MoveToElement();

    int Index = 0;
    bool imageLoaded = false;
};

}  // namespace game
