#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/AnimationClip.h"
#include "game/state/Forward.h"

namespace Pendrel {

// One screen of a mini-game. It takes no taps while its optional opening or closing clip plays.
class MiniGamePanel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MiniGamePanel>& type);

    virtual void Open();
    // Also drops the panel's delayed calls, so that a closed panel never opens another.
    virtual void Close();

protected:
    virtual void OnOpenAnimationFinish() { SetInteractable(true); }
    virtual void OnCloseAnimationFinish() { GetNode()->SetActive(false); }
    void SetInteractable(bool interactable);

private:
    void PlayAnimation(const engine::Ref<engine::AnimationClip>& clip, void (MiniGamePanel::*action)());

    engine::Ref<engine::AnimationClip> _open_AnimationClip, _close_AnimationClip;
};

// Keeps at most one of the panels among its children open.
class MiniGamePanelManager final : public engine::Component {
public:
    void Init();

    // The panel of that class or of one derived from it. Empty if there is none.
    template <class T>
    engine::Ref<T> GetPanel() const {
        for (const auto& panel : _panels) {
            if (auto match = panel.As<T>()) return match;
        }
        return {};
    }

    // Opening the open panel closes and reopens it.
    template <class T>
    void Open() {
        Open(GetPanel<T>());
    }
    void Open(engine::Ref<MiniGamePanel> panel);
    void Close();

private:
    engine::List<engine::Ref<MiniGamePanel>> _panels;
    engine::Ref<MiniGamePanel> open_;
};

}  // namespace Pendrel
