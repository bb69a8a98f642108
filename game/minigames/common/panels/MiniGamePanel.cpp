/*
 * Opens and closes panels along one path: taps are blocked, pending delayed calls are dropped, the
 * clip plays, and a finishing step runs after the clip's length, or at once if there is no clip.
 * The manager gathers the panels found on its child nodes, switches those nodes off, and closes
 * the open panel before it opens another.
 */
#include "game/minigames/common/panels/MiniGamePanel.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Canvas.h"

namespace Pendrel {

using namespace engine;

void MiniGamePanel::Describe(TypeBuilder<MiniGamePanel>& type) {
    type.Requires<CanvasGroup>()
        .Field("_open_AnimationClip", &MiniGamePanel::_open_AnimationClip)
        .Field("_close_AnimationClip", &MiniGamePanel::_close_AnimationClip);
}

void MiniGamePanel::Open() {
    GetNode()->SetActive(true);
    PlayAnimation(_open_AnimationClip, &MiniGamePanel::OnOpenAnimationFinish);
}

void MiniGamePanel::Close() {
    PlayAnimation(_close_AnimationClip, &MiniGamePanel::OnCloseAnimationFinish);
}

void MiniGamePanel::SetInteractable(bool interactable) {
    GetNode()->Get<CanvasGroup>()->interactable = interactable;
}

void MiniGamePanel::PlayAnimation(const Ref<AnimationClip>& clip, void (MiniGamePanel::*action)()) {
    SetInteractable(false);
    // Otherwise a closing step still pending from an earlier Close could switch off a panel that
    // has since been reopened.
    CancelAllInvokes();
    if (!clip) return (this->*action)();
    GetNode()->Get<ClipPlayer>()->Play(clip);
    Invoke(clip->Length(), action);
}

void MiniGamePanelManager::Init() {
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (const auto panel = child->Find<MiniGamePanel>()) {
            _panels.push_back(panel);
            child->SetActive(false);
        }
    }
}

void MiniGamePanelManager::Open(Ref<MiniGamePanel> panel) {
    if (!panel) throw std::invalid_argument("This mini-game has no such panel.");
    Close();
    open_ = panel;
    panel->Open();
}

void MiniGamePanelManager::Close() {
    // The field is emptied before the panel closes, so a second Close finds nothing to do.
    if (const auto panel = std::exchange(open_, {})) panel->Close();
}

}  // namespace Pendrel
