/*
 * Takes one icon at a time from the service, waits until it has loaded and draws its frames until
 * the next replaces it. Displays that load at start share a queue sorted by priority, which is
 * served in one go once icons are available. Visibility goes through ChangeVisibility, which sets
 * the group and raises Shown or Hidden. The container listens to both and keeps its own group on
 * while one of its displays is visible.
 */
#include "sdk/crosspromo/icons/InteractiveIconsUiSingleDisplay.h"

#include "engine/core/Static.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/foundation/core/Core.h"

namespace Velmora::CrossPromo::InteractiveIconsUI {
namespace {

using InteractiveIcons::InteractiveIcon;

// Equal keys keep the order in which they came: priorities 2, 1, 1 are served as first 1, second
// 1, then 2.
engine::Static<std::multimap<int, engine::Ref<InteractiveIconsUiSingleDisplay>>> InitQueue;

void SetShown(engine::CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    // At alpha 0 the group would still catch taps, so these go off with it.
    group.interactable = group.blocksTaps = shown;
}

}  // namespace

void InteractiveIconsUiSingleDisplay::Describe(engine::TypeBuilder<InteractiveIconsUiSingleDisplay>& type) {
    using Self = InteractiveIconsUiSingleDisplay;
    type.Field("loadAdAtStart", &Self::loadAdAtStart)
        .Field("priority", &Self::priority)
        .Field("image", &Self::image)
        .Field("canvasGroup", &Self::canvasGroup)
        .Method("Show", &Self::Show)
        .Method("Hide", &Self::Hide)
        .Method("NextAd", &Self::NextAd);
}

void InteractiveIconsUiSingleDisplay::OnStart() {
    ChangeVisibility(false);
    if (!loadAdAtStart) return;
    InitQueue->emplace(priority, this);
    StartRoutine(InitDequeue());
}

// Every waiting display runs this, so that none depends on another staying on screen. The wait takes at least a frame,
// by which time those that start together have all queued up.
engine::Routine InteractiveIconsUiSingleDisplay::InitDequeue() {
    co_await engine::Until([] {
        const auto service = Core::GetService<CrossPromoService>();
        // The queue is also empty when another display's routine has served it, which ends the
        // wait here.
        return InitQueue->empty() || (service && service->IsAdAvailable<InteractiveIcon>());
    });
    // Emptied before the first call, so the other waiting routines find nothing left to serve.
    for (const auto& [order, display] : std::exchange(*InitQueue, {})) {
        // A display that was destroyed while waiting is null by now.
        if (display) display->NextAd();
    }
}

// The next icon is taken while the old one still lives, so it is that of another game.
engine::Routine InteractiveIconsUiSingleDisplay::GetNextAd() {
    const auto service = Core::GetService<CrossPromoService>();
    const auto next = service ? service->GetAd<InteractiveIcon>() : nullptr;
    if (const auto old = std::exchange(ad_, next)) old->Destroy();
    ChangeVisibility(false);
    if (!next) co_return;

    next->Show();
    // The captured copy keeps this icon alive during the wait, even if ad_ moves on.
    co_await engine::Until([next] { return !next->IsLoading(); });
    // Loading can also end without success, and then the display stays hidden.
    if (!next->IsReady()) co_return;
    ShowCurrentFrame();
    ChangeVisibility(true);
}

void InteractiveIconsUiSingleDisplay::ShowCurrentFrame() {
    // Runs on each update, so a new sprite is made only when the icon's texture has changed.
    if (!ad_ || !ad_->IsReady() || ad_->Tex() == shownFrame_) return;
    shownFrame_ = ad_->Tex();
    image->sprite = engine::Sprite::FromTexture(shownFrame_);
}

void InteractiveIconsUiSingleDisplay::OnPointerClick(const engine::PointerEvent&) {
    // Must come before NextAd, which destroys this icon.
    if (ad_) ad_->Click();
    NextAd();
}

void InteractiveIconsUiSingleDisplay::Show() {
    // Cleared first, or ChangeVisibility would keep the display hidden.
    forceHide_ = false;
    if (!ad_ || !ad_->IsVisible()) return NextAd();
    ShowCurrentFrame();
    ChangeVisibility(true);
}

void InteractiveIconsUiSingleDisplay::Hide() {
    forceHide_ = true;
    ChangeVisibility(false);
}

void InteractiveIconsUiSingleDisplay::Unload() {
    // A routine left waiting would otherwise go on to show the display after the unload.
    StopAllRoutines();
    if (const auto ad = std::exchange(ad_, nullptr)) ad->Destroy();
    if (image) image->sprite = nullptr;
    // With the sprite gone, the next frame must count as new.
    shownFrame_ = nullptr;
}

void InteractiveIconsUiSingleDisplay::ChangeVisibility(bool visible) {
    // Stored before the delegates are raised, because the container's handler reads IsVisible.
    // They are raised on each call, even when nothing has changed.
    isVisible_ = visible && !forceHide_;
    SetShown(*canvasGroup, isVisible_);
    (isVisible_ ? Shown : Hidden)(*this);
}

void IconContainer::Describe(engine::TypeBuilder<IconContainer>& type) {
    type.Field("canvasGroup", &IconContainer::canvasGroup);
}

void IconContainer::OnCreate() {
    // Collected once, so displays added below the node later are not followed.
    Icons = GetNode()->FindAllInChildren<InteractiveIconsUiSingleDisplay>();
}

void IconContainer::OnEnable() {
    for (const auto& icon : Icons) {
        if (!icon) continue;
        icon->Shown.Add(this, &IconContainer::HandleIconShow);
        icon->Hidden.Add(this, &IconContainer::HandleIconHide);
    }
}

void IconContainer::OnDisable() {
    for (const auto& icon : Icons) {
        if (!icon) continue;
        icon->Shown.RemoveAll(this);
        icon->Hidden.RemoveAll(this);
    }
}

void IconContainer::HandleIconShow(InteractiveIconsUiSingleDisplay&) {
    SetShown(*canvasGroup, true);
}

void IconContainer::HandleIconHide(InteractiveIconsUiSingleDisplay&) {
    // The sender already counts as hidden here, so the last one to hide turns the group off.
    if (std::ranges::none_of(Icons, [](const auto& icon) { return icon && icon->IsVisible(); }))
        SetShown(*canvasGroup, false);
}

}  // namespace Velmora::CrossPromo::InteractiveIconsUI
