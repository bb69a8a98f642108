#pragma once

#include "engine/core/Static.h"
#include "engine/panels/Document.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"

namespace Velmora::CrossPromo::InteractiveIconsUI {

// Fills the elements of class "icon" in a panel document with still icons, all at once.
class InteractiveIconsUiOverlay final : public engine::Component {
public:
    static constexpr const char* IconClassname = "icon";
    static constexpr float MmInInch = 25.4f;
    // The one created last, and an event at each enabling.
    static inline engine::Static<engine::Ref<InteractiveIconsUiOverlay>> Instance;
    static inline engine::Static<engine::Delegate<>> Init;

    static void Describe(engine::TypeBuilder<InteractiveIconsUiOverlay>& type);

    // Fetches the icons first if there are none yet.
    void ShowAll();
    void HideAll() { ToggleVisibility(false); }
    void UnloadAll();
    void ToggleVisibility(bool visible);
    // -1 if no slot has that icon.
    int GetDisplayIndexForId(const std::string& id) const;

    int iconCount = 4;  // becomes the number of elements found
    bool showIconsOnStart = false;
    bool overrideIconSizeInLayout = false;
    float iconSizeInMm = 15;
    // If left empty, that of this node. It must be enabled before this component.
    engine::Ref<engine::panels::Document> iconLayoutDocument;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override { DestroyAds(); }

    engine::Routine PrepareAds();
    engine::Routine WhenReady(std::function<void()> callback);
    void ShowWhenReady();
    void Clicked(std::size_t slot) const;
    void DestroyAds();

    std::vector<engine::panels::ElementPtr> icons_;
    std::vector<std::shared_ptr<InteractiveIcons::InteractiveIcon>> ads_;  // one for each element; some may be null
    engine::RoutineHandle preparation_;
};

// Keeps its content clear of the display's notches and corners, and lets taps through.
class SafeArea final : public engine::panels::Element {
public:
    static void Describe(engine::TypeBuilder<SafeArea>& type);
    SafeArea();

private:
    void FitMargins();
};

}  // namespace Velmora::CrossPromo::InteractiveIconsUI
