#pragma once

#include "engine/core/Console.h"
#include "engine/core/Static.h"
#include "engine/scene/Scene.h"
#include "game/state/Forward.h"

namespace game {

// The base of a manager of which the scene holds one.
//
//     class StoreManager : public Singleton<StoreManager> { ... };
//     StoreManager::Instance()->Init();
template <class T, class Base = engine::Component>
class Singleton : public Base {
public:
    using Base::Base;

    // Found among the active nodes on first use, and again after a scene load. Empty if there is none.
    static engine::Ref<T> Instance() {
        if (!*instance_) instance_ = FindInScene();
        return *instance_;
    }

private:
    static engine::Ref<T> FindInScene() {
        auto found = engine::Scene::FindAll<T>();
        std::erase_if(found, [](const engine::Ref<T>& manager) { return !manager->GetNode()->ActiveInHierarchy(); });
        if (found.Count() > 1) {
            engine::Console::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
        }
        return found.empty() ? nullptr : found[0];
    }

    static inline engine::Static<engine::Ref<T>> instance_;
};

}  // namespace game
