/*
 * Holds the running tree under a root made on first use, swaps scenes and carries out postponed
 * destruction. Load merely notes a name; LoadRequested later clears the old nodes, raises
 * Unloaded, builds and links the new ones, runs their activation hooks and raises Loaded. Doomed
 * nodes and components gather in two lists that DestroyDoomed empties.
 */
#include "engine/scene/Scene.h"

#include <optional>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/assets/loader/NodeBuilder.h"
#include "engine/core/Static.h"
#include "engine/os/Device.h"

namespace engine {
namespace {

struct SceneState {
    Scene::Builder builder = &detail::NodeBuilder::BuildScene;
    std::string name;
    std::optional<std::string> requested;
    Delegate<> unloaded;
    Delegate<> loaded;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    // Members are destroyed in reverse order, so the tree goes first, while the delegates and
    // lists above still exist.
    std::unique_ptr<Node> root;
};
Static<SceneState> state;

}  // namespace

void Scene::SetBuilder(Builder builder) {
    state->builder = std::move(builder);
}

void Scene::Load(std::string name) {
    // A second call before LoadRequested replaces the first name.
    state->requested = std::move(name);
}

Ref<Node> Scene::LoadAdditive(const std::string& name) {
    auto top = std::make_unique<Node>(name);
    for (auto& built : state->builder(name)) top->Adopt(std::move(built));
    // The nodes hang under a detached parent until here, so they join the tree in one step. Name()
    // keeps the name of the last scene that LoadRequested built.
    return Add(std::move(top));
}

const std::string& Scene::Name() {
    return state->name;
}

Delegate<>& Scene::Unloaded() {
    return state->unloaded;
}

Delegate<>& Scene::Loaded() {
    return state->loaded;
}

Ref<Node> Scene::Add(std::string name) {
    return Root().AddChild(std::move(name));
}

Ref<Node> Scene::Add(std::unique_ptr<Node> node) {
    return Root().Adopt(std::move(node));
}

Node& Scene::Root() {
    if (!state->root) {
        state->root = std::make_unique<Node>();
        state->root->isSceneRoot_ = true;
        // Set by hand, as there is no parent to take it from; FindActive would otherwise skip the
        // top-level nodes.
        state->root->activeInHierarchy_ = true;
    }
    return *state->root;
}

Ref<Node> Scene::FindActive(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    Ref<Node> found;
    Root().Visit([&](const Node& node) {
        if (found || !node.activeInHierarchy_) return;
        for (const auto& child : node.children_) {
            if (found || child->name_ != first) continue;
            // For "Menu/Play", first is "Menu" and FindChild gets "Play", the text from index 5.
            // Without a slash, first is the whole path and the child itself is the match.
            const Ref<Node> match = first == path ? Ref(child.get()) : child->FindChild(path.substr(first.size() + 1));
            // An inactive match does not end the search, as a later node may fit the same path.
            if (match && match->activeInHierarchy_) found = match;
        }
    });
    return found;
}

void Scene::DestroyLater(Ref<Node> node) {
    state->doomedNodes.push_back(std::move(node));
}

void Scene::DestroyLater(Ref<Component> component) {
    state->doomedComponents.push_back(std::move(component));
}

void Scene::DestroyDoomed() {
    // OnDestroy may doom more. Every hook of a round runs before any of its nodes is deleted.
    while (!state->doomedNodes.empty() || !state->doomedComponents.empty()) {
        // Taking the list out first lets hooks doom more components without disturbing this loop.
        for (const auto& component : std::exchange(state->doomedComponents, {})) {
            if (component) component->GetNode()->Remove(*component);
        }
        const auto nodes = std::exchange(state->doomedNodes, {});
        for (const auto& node : nodes) {
            if (node) node->FinishComponents();
        }
        // Tested again, because unlinking one node can delete another in the list that stood below
        // it.
        for (const auto& node : nodes) {
            if (node && node->parent_) node->Unlink();
        }
    }
}

void Scene::Clear(bool keepPersistent) {
    for (const auto& node : Root().children_) {
        // The persistent flag is looked at on top-level nodes alone.
        if (!keepPersistent || !node->persistent_) node->Destroy();
    }
    DestroyDoomed();
}

bool Scene::LoadRequested() {
    if (!state->requested) return false;
    // The request is emptied before any hook runs, so a Load made from one stays waiting for the
    // next call.
    state->name = *std::exchange(state->requested, {});

    Clear(true);
    state->unloaded.RaiseGuarded("Scene::Unloaded");
    Resources::UnloadUnused();

    // All of the scene is in the tree before the first hook, so that any OnCreate can find any node.
    std::vector<Ref<Component>> affected;
    for (auto& built : state->builder(state->name)) {
        Node& node = *built;
        Root().Link(std::move(built));
        node.PropagateActive(affected);
    }
    Node::RunActivationHooks(affected);
    state->loaded.RaiseGuarded("Scene::Loaded");
    // The old scene is gone, and the new one has all that it builds at once.
    Device::ReturnFreedMemory();
    return true;
}

}  // namespace engine
