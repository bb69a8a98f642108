/*
 * Sets up the HUD and does its work for each frame: the prestige hint, the place of the unlock
 * banner and the steps of held buttons. It also times the banners and lets the two boost buttons
 * trade places in a chain of slides and waits. The world arrows move over slots, which worldIndex
 * turns into worlds for DataManager; its WorldActivated event sets the slot in return, through
 * FollowWorld.
 */
#include "game/presentation/hud/UIManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/view/Rotate.h"

namespace game {

using namespace engine;

namespace {

// The arrows' slots, which worldIndex turns into worlds.
enum Slot { kEarthSlot, kEarth2Slot, kMarsSlot, kMars2Slot };

// Where the banner goes while a popup is open: at the top of the screen, whose counters the popup dims anyway.
constexpr Vec2 kUnlockItemMessageOverPopups{0, -24};

// Every popup has a panel of that name, which is active in the hierarchy only while the popup is open.
bool HoldsOpenPanel(const Node& node) {
    return std::ranges::any_of(node.ChildSpan(), [](const std::unique_ptr<Node>& child) {
        // Goes below a child only if it is active, so a panel left active inside a closed popup
        // does not count.
        return child->Active() && (child->Name() == "Panel" || HoldsOpenPanel(*child));
    });
}

void ShowBanner(const Ref<Node>& banner, const std::string& message) {
    banner->SetActive(true);
    banner->Child("Top/Title")->Get<Label>()->SetText(message);
}

}  // namespace

void UIManager::OnCreate() {
    FourTabHud::OnCreate();
    MoveRight2x();
    MoveRightFacts();
    OpenCreationScreen();
    SetMusicAndSFX();
    SetHaptic();

    ShowMultiplier();
    b_MultilierTen->interactable = true;
    // The multiplier is locked at each start, whatever was stored, and this must be written before
    // SetLock runs.
    IsMultiplierLocked = true;
    SetLock();

    // Set silently, so that the slider takes the current speed without reporting a change.
    sl_EarthRotationSlider->SetValueSilently(Rotate::speed());
    DataManager::Instance()->WorldActivated.Add(this, &UIManager::FollowWorld);
}

void UIManager::OnUpdate() {
    HintAtPrestigeIfDue();
    KeepUnlockItemMessageClearOfPopups();
    myUpdate();
}

void UIManager::KeepUnlockItemMessageClearOfPopups() {
    if (!UnlockItemMessage || !UnlockItemMessage->Active()) return;
    const Ref<RectTransform> banner = RectTransform::Of(UnlockItemMessage->Child("Top"));
    // Taken once, before this method first moves the banner; later the position could be the one
    // over a popup.
    if (!unlockItemMessagePlace_) unlockItemMessagePlace_ = banner->AnchoredPosition();
    const bool isOverPopup = ZedodoD2eVazuvi && HoldsOpenPanel(*ZedodoD2eVazuvi->GetNode());
    const Vec2 place = isOverPopup ? kUnlockItemMessageOverPopups : *unlockItemMessagePlace_;
    if (banner->AnchoredPosition() != place) banner->SetAnchoredPosition(place);
}

Routine UIManager::After(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

void UIManager::EnableActivationMessage(const std::string& message) {
    ShowBanner(ActivationMessage, message);
    // Drops the older timer, so that a message shown 2 seconds after another still gets its full 3
    // seconds.
    CancelInvoke(&UIManager::DisableActivationMessage);
    Invoke(3, &UIManager::DisableActivationMessage);
}

void UIManager::DisableActivationMessage() {
    ActivationMessage->SetActive(false);
}

void UIManager::EnableUnlockItemMessage(const std::string& message, const Sprite& sprite) {
    ShowBanner(UnlockItemMessage, message);
    if (sprite) UnlockItemMessage->Child("Top/Icon")->Get<Image>()->sprite = sprite;
    // Without this, the earlier wait would hide the new message too soon: one shown at second 4
    // would go at second 5.
    EnableUnlockItemMessageIenum.Stop();
    EnableUnlockItemMessageIenum = StartRoutine(After(5, [this] { UnlockItemMessage->SetActive(false); }));
}

void UIManager::DisableUnlockItemMessage() {
    SoundManager::Instance()->PlaySFX(0);
    UnlockItemMessage->SetActive(false);
}

void UIManager::MoveLeft2x() {
    SwapBoostButtons(pointLeftTra, pointRightTra, &UIManager::MoveRight2x);
}

void UIManager::MoveRight2x() {
    SwapBoostButtons(pointRightTra, pointLeftTra, &UIManager::MoveLeft2x);
}

// Each move names its opposite as `next`, which keeps the exchange going. Only the slide of the 2X
// button carries it on: 0.3 seconds of sliding, then a wait of 60.
void UIManager::SwapBoostButtons(const NodeRef& pointOf2x, const NodeRef& pointOfTimeTravel,
                                 void (UIManager::*next)()) {
    const auto slide = [](const NodeRef& button, const NodeRef& point) {
        // Ends a slide that is still running, which would otherwise work on the same x.
        Tween::CancelAll(button);
        return Tween::MoveLocalX(button, point->LocalPosition().x, 0.3f).Ease(Easing::OutExpo);
    };
    // Drops a wait that is still pending, so that a call from elsewhere does not start a second
    // exchange beside it.
    LRButtonsIenum.Stop();
    slide(ObjTimeTravel, pointOfTimeTravel);
    slide(Obj2x, pointOf2x).OnComplete(this, [this, next] {
        LRButtonsIenum = StartRoutine(After(60, [this, next] { (this->*next)(); }));
    });
}

void UIManager::LeftRightBtnClick(int tmpInd) {
    const Ref<DataManager> data = DataManager::Instance();
    // A step past either end stays there: slot 0 with -1 gives 0, and slot 3 with 1 gives 3.
    const int wanted = std::clamp<int>(currWorldInd + tmpInd, kEarthSlot, kMars2Slot);
    const bool isOffered =
        (wanted != kMarsSlot || data->IsMarsEnabled) && (wanted != kEarth2Slot || data->IsWorld2Enabled);
    // Falls back one slot to the left. From slot 1 with Mars disabled, a step right wants 2 and
    // stays at 1; from slot 2 with the second Earth disabled, a step left wants 1 and lands on 0.
    const int slot = isOffered ? wanted : wanted - 1;
    SelectSlot(slot);

    if (tmpInd != 0) {
        data->LastPlanetActive = worldIndex[slot];
        data->ActivateUIs(worldIndex[slot]);
        // Both Mars slots depend on the unlock of World::Mars. While it is locked, the slot
        // returns to the second Earth, and the next step counts from there.
        if (slot >= kMarsSlot && !Economy(World::Mars).IsUnlocked()) {
            // Only its prompt has opened.
            data->LastPlanetActive = worldIndex[kEarth2Slot];
            SelectSlot(kEarth2Slot);
        }
    }
    // Must follow SelectSlot, which goes by the slot alone and would leave the right arrow on
    // beside a world that is not offered.
    if (!isOffered) EnableArrows(true, false);
}

void UIManager::FollowWorld(World world) {
    // Looks up worldIndex in reverse, from the world to its slot, so that the arrows also follow a
    // world that something else activated.
    SelectSlot(worldIndex.IndexOf(IndexOf(world)));
    ShowMultiplier();
}

void UIManager::SelectSlot(int slot) {
    currWorldInd = slot;
    // Slot 0 turns the left arrow off and slot 3 the right one.
    EnableArrows(slot > kEarthSlot, slot < kMars2Slot);
}

void UIManager::EnableArrows(bool left, bool right) {
    leftBtn->interactable = left;
    rightBtn->interactable = right;
}

}  // namespace game
