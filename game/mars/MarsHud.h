/*
 * Gives both Mars stages the same HUD behaviour; the two singletons differ only in the world that
 * their constructors pass on.
 */
#pragma once

#include "game/presentation/hud/FourTabHud.h"
#include "game/state/Singleton.h"

namespace game {

// The screens of a Mars stage.
class MarsHud : public FourTabHud {
public:
    using FourTabHud::FourTabHud;

private:
    // The creation screen is the first one showing.
    void OnStart() override { OpenCreationScreen(); }
    void OnTabOpened(Tab tab) override;
};

struct UIManagerMars final : Singleton<UIManagerMars, MarsHud> {
    UIManagerMars() : Singleton(World::Mars) {}
};

struct UIManagerMars2 final : Singleton<UIManagerMars2, MarsHud> {
    UIManagerMars2() : Singleton(World::Mars2) {}
};

}  // namespace game
