#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"

namespace Velmora::CrossPromo::InteractiveIconsUI {

// One place for an animated icon. A tap follows the icon and brings the next one.
class InteractiveIconsUiSingleDisplay final : public engine::PointerHandler {
public:
    static void Describe(engine::TypeBuilder<InteractiveIconsUiSingleDisplay>& type);

    bool IsVisible() const { return isVisible_; }
    // The icon that it holds, or null.
    const std::shared_ptr<InteractiveIcons::InteractiveIcon>& Ad() const { return ad_; }

    void Show();
    // Until the next Show.
    void Hide();
    void NextAd() { StartRoutine(GetNextAd()); }
    void Unload();
    void ChangeVisibility(bool visible);
    void OnPointerClick(const engine::PointerEvent&) override;

    bool loadAdAtStart = true;
    int priority = 1;  // of the displays that start together, the lowest gets the first icon
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    engine::Delegate<InteractiveIconsUiSingleDisplay&> Shown;
    engine::Delegate<InteractiveIconsUiSingleDisplay&> Hidden;

private:
    void OnStart() override;
    void OnUpdate() override { ShowCurrentFrame(); }
    void OnDestroy() override { Unload(); }

    engine::Routine InitDequeue();
    engine::Routine GetNextAd();
    void ShowCurrentFrame();

    std::shared_ptr<InteractiveIcons::InteractiveIcon> ad_;
    std::shared_ptr<engine::Texture> shownFrame_;
    bool forceHide_ = false;
    bool isVisible_ = false;
};

// Shows a group for as long as any of the displays within it is visible.
class IconContainer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<IconContainer>& type);

    void HandleIconShow(InteractiveIconsUiSingleDisplay& display);
    void HandleIconHide(InteractiveIconsUiSingleDisplay& display);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::List<engine::Ref<InteractiveIconsUiSingleDisplay>> Icons;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::CrossPromo::InteractiveIconsUI
