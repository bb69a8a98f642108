#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

namespace engine {

// The tree of nodes that is running.
class Scene {
public:
    // Makes the detached, fully wired top-level nodes of the named scene. The default reads scenes/NAME.xml.
    using Builder = std::function<std::vector<std::unique_ptr<Node>>(const std::string& name)>;
    static void SetBuilder(Builder builder);

    // Replaces every node but the persistent ones, at the end of the frame.
    static void Load(std::string name);
    // Adds a scene to the running one at once, under a new top-level node of that name.
    static Ref<Node> LoadAdditive(const std::string& name);
    static const std::string& Name();
    // Raised once the old nodes are gone, and then between the new scene's OnCreate and OnStart calls.
    static Delegate<>& Unloaded();
    static Delegate<>& Loaded();

    // New top-level nodes.
    static Ref<Node> Add(std::string name);
    static Ref<Node> Add(std::unique_ptr<Node> node);

    // The unnamed node above the top-level ones.
    static Node& Root();
    // An active node by name or by the tail of its path; empty if there is none.
    static Ref<Node> FindActive(std::string_view path);
    // These see inactive nodes too, and walk the whole tree: keep the result.
    template <class T>
    static Ref<T> Find() {
        return Root().FindInChildren<T>();
    }
    template <class T>
    static List<Ref<T>> FindAll() {
        return Root().FindAllInChildren<T>();
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static void DestroyLater(Ref<Node> node);
    static void DestroyLater(Ref<Component> component);
    static void DestroyDoomed();
    static void Clear(bool keepPersistent);
    // Tells whether a scene was waiting. Its nodes are created but not yet started.
    static bool LoadRequested();
};

}  // namespace engine
