/*
 * Places icon ads in the elements of a panel layout and passes taps on to them. OnEnable collects
 * the elements, ShowAll has PrepareAds fetch the ads, and ShowWhenReady paints them once none is
 * loading. A slot number links icons_ to ads_, but the lists can differ in length and ads_ can
 * hold nulls, so both are checked before use. An empty ads_ means that nothing has been fetched,
 * which is also the state UnloadAll returns to. SafeArea separately fits its margins to the usable
 * part of the screen.
 */
#include "sdk/crosspromo/icons/InteractiveIconsUiOverlay.h"

#include "engine/input/Input.h"
#include "engine/os/ScreenSafeArea.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/foundation/core/Core.h"

namespace Velmora::CrossPromo::InteractiveIconsUI {

using InteractiveIcons::InteractiveIcon;

void InteractiveIconsUiOverlay::Describe(engine::TypeBuilder<InteractiveIconsUiOverlay>& type) {
    using Self = InteractiveIconsUiOverlay;
    type.Field("iconCount", &Self::iconCount)
        .Field("showIconsOnStart", &Self::showIconsOnStart)
        .Field("overrideIconSizeInLayout", &Self::overrideIconSizeInLayout)
        .Field("iconSizeInMm", &Self::iconSizeInMm)
        .Field("iconLayoutDocument", &Self::iconLayoutDocument)
        .Method("ShowAll", &Self::ShowAll)
        .Method("HideAll", &Self::HideAll)
        .Method("UnloadAll", &Self::UnloadAll);
}

void InteractiveIconsUiOverlay::OnEnable() {
    if (!iconLayoutDocument) iconLayoutDocument = GetNode()->Get<engine::panels::Document>();
    const engine::panels::ElementPtr root = iconLayoutDocument->Root();
    if (!root) throw std::logic_error("The icons' document is not enabled.");
    icons_ = root->FindAll({}, IconClassname);
    // PrepareAds requests this many ads, so the layout overrides the configured number.
    iconCount = static_cast<int>(icons_.size());

    // Millimetres become layout units by way of inches: at 160 dpi, 15 mm gives 160 * 15 / 25.4,
    // about 94.5.
    const float size = iconLayoutDocument->settings.referenceDpi * iconSizeInMm / MmInInch;
    for (std::size_t slot = 0; slot < icons_.size(); ++slot) {
        if (overrideIconSizeInLayout) icons_[slot]->style.width = icons_[slot]->style.height = size;
        // This runs at each enabling; without the removal, one tap could count as several clicks.
        icons_[slot]->clicked.RemoveAll(this);
        icons_[slot]->clicked.Add(this, [this, slot] { Clicked(slot); });
    }
    ToggleVisibility(false);
    (*Init)();
    // Ads kept from an earlier enabling have to be painted again on the elements just found.
    if (!ads_.empty()) ShowWhenReady();
}

void InteractiveIconsUiOverlay::OnStart() {
    if (showIconsOnStart && ads_.empty()) ShowAll();
}

// While a fetch is still running, further calls do nothing, so the ads aren't requested twice.
void InteractiveIconsUiOverlay::ShowAll() {
    if (!ads_.empty()) {
        StartRoutine(WhenReady([this] { ToggleVisibility(true); }));
    } else if (!preparation_.IsRunning()) {
        preparation_ = StartRoutine(PrepareAds());
    }
}

engine::Routine InteractiveIconsUiOverlay::PrepareAds() {
    // The service may not be registered yet or may have no icon to give, so both are asked again
    // each frame.
    std::shared_ptr<CrossPromoService> service;
    while (!(service = Core::GetService<CrossPromoService>()) || !service->IsAdAvailable<InteractiveIcon>())
        co_await engine::NextFrame();
    ads_ = service->GetAdsInBulk<InteractiveIcon>(iconCount);
    for (const auto& ad : ads_) {
        if (ad) ad->Show();
    }
    ShowWhenReady();
}

engine::Routine InteractiveIconsUiOverlay::WhenReady(std::function<void()> callback) {
    // Null ads are passed over, and a failed load counts as finished, so one bad icon can't hold
    // up the rest.
    co_await engine::Until(
        [this] { return std::ranges::none_of(ads_, [](const auto& ad) { return ad && ad->IsLoading(); }); });
    callback();
}

void InteractiveIconsUiOverlay::ShowWhenReady() {
    StartRoutine(WhenReady([this] {
        bool hasAnyPicture = false;
        for (std::size_t slot = 0; slot < std::min(icons_.size(), ads_.size()); ++slot) {
            const auto picture = ads_[slot] ? ads_[slot]->Tex() : nullptr;
            // An empty sprite clears what the slot showed before. The texture is read once here,
            // so an animated icon stays at its current frame.
            icons_[slot]->style.backgroundImage = picture ? engine::Sprite::FromTexture(picture) : engine::Sprite();
            hasAnyPicture |= picture != nullptr;
        }
        // If not one picture loaded, the whole layout stays hidden.
        ToggleVisibility(hasAnyPicture);
    }));
}

void InteractiveIconsUiOverlay::ToggleVisibility(bool visible) {
    if (iconLayoutDocument && iconLayoutDocument->Root()) iconLayoutDocument->Root()->style.visible = visible;
    for (const auto& icon : icons_) icon->style.visible = visible;
}

int InteractiveIconsUiOverlay::GetDisplayIndexForId(const std::string& id) const {
    const auto found = std::ranges::find_if(ads_, [&](const auto& ad) { return ad && ad->Id() == id; });
    return found == ads_.end() ? -1 : static_cast<int>(found - ads_.begin());
}

void InteractiveIconsUiOverlay::Clicked(std::size_t slot) const {
    // An element can be tapped before its ad exists or has a picture; such taps are ignored.
    if (slot < ads_.size() && ads_[slot] && ads_[slot]->IsReady()) ads_[slot]->Click();
}

void InteractiveIconsUiOverlay::UnloadAll() {
    // Routines stop first, or a waiting PrepareAds could fill ads_ again after the unloading.
    StopAllRoutines();
    DestroyAds();
    ToggleVisibility(false);
}

void InteractiveIconsUiOverlay::DestroyAds() {
    // The member is emptied before the first Destroy, so code called from there finds no
    // half-destroyed list.
    for (const auto& ad : std::exchange(ads_, {})) {
        if (ad) ad->Destroy();
    }
}

void SafeArea::Describe(engine::TypeBuilder<SafeArea>& type) {
    type.Base<Element>();
}

SafeArea::SafeArea() {
    style.flexGrow = style.flexShrink = 1;
    pickable = false;
    Animate([this] {
        FitMargins();
        return true;
    });
}

// The area is measured in pixels from the bottom of the screen, so the top margin is what remains
// above it. With a height of 2400, an upper edge at 2300 and a scale of 2, it is 50 panel units.
void SafeArea::FitMargins() {
    const engine::Rect area = engine::ScreenSafeArea::Get();
    const float scale = Resolved().scale;
    style.margin.left = area.min.x / scale;
    style.margin.top = (engine::Screen::kHeight - area.max.y) / scale;
    style.margin.right = (engine::Screen::kWidth - area.max.x) / scale;
    style.margin.bottom = area.min.y / scale;
}

}  // namespace Velmora::CrossPromo::InteractiveIconsUI
