/*
 * Resolves node paths and component types against the live scene merged with tops_, the detached
 * nodes under construction. ParentOf and ChildrenOf do the merging, one step up and one step down,
 * and nothing in the scene is changed for it. FindNode moves by both; RequireComponent climbs by
 * ParentOf and then scans level by level. Nodes below a top are already linked to each other and
 * need no special case.
 */
#include "engine/assets/loader/NodeFinder.h"

#include <fmt/format.h>

#include "engine/assets/loader/ShallowestMatch.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace engine::detail {
namespace {

struct LiveTree {
    static std::string_view NameOf(const Node& node) { return node.Name(); }
    static void AddChildren(const Node& node, std::vector<Node*>& nodes) {
        for (const auto& child : node.ChildSpan()) nodes.push_back(child.get());
    }
};

// Tries the whole path from each node in turn, so of two namesakes the first that leads to the
// path's end wins.
Node* FollowFromAny(const std::vector<Node*>& nodes, std::string_view path) {
    for (Node* node : nodes) {
        if (Node* found = FollowPath<LiveTree>(*node, path)) return found;
    }
    return nullptr;
}

}  // namespace

Component* FindComponentOn(const Node& node, const Type& type) {
    for (const auto& component : node.ComponentSpan()) {
        // A derived component answers for its base type.
        if (Value::Of(*component).GetType().IsA(type)) return component.get();
    }
    return nullptr;
}

Node* NodeFinder::ParentOf(const Node& node) const {
    if (Node* parent = node.Parent().Get()) return parent;
    // A real parent takes precedence. Without one, only a top gets parent_; another detached node
    // has none.
    return std::ranges::count(tops_, &node) ? parent_ : nullptr;
}

std::vector<Node*> NodeFinder::ChildrenOf(const Node* node) const {
    // With a new "Planet" and live children "Planet" and "Sun", the result is the new Planet and
    // the old Sun. Newcomers stand first, so the erase below can start behind them.
    std::vector<Node*> children = node == parent_ ? tops_ : std::vector<Node*>();
    const std::size_t newcomers = children.size();
    LiveTree::AddChildren(node ? *node : Scene::Root(), children);
    // A newcomer hides its namesakes: earlier instances of its template, or a persistent node of the last scene.
    const auto isHidden = [&](const Node* old) { return std::ranges::count(tops_, old->Name(), &Node::Name) > 0; };
    if (newcomers > 0)
        children.erase(std::remove_if(children.begin() + newcomers, children.end(), isHidden), children.end());
    return children;
}

Node* NodeFinder::FindNode(Node& from, std::string_view path) const {
    if (path == ".") return &from;
    if (path.starts_with('/')) return FollowFromAny(ChildrenOf(nullptr), path.substr(1));
    if (path.starts_with("./")) return from.FindChild(path.substr(2)).Get();
    if (path == "..") return ParentOf(from);
    // Each call drops one "../": from a node in B in A, "../../Door" goes on as "../Door" from B
    // and then looks for Door among A's children. For a top-level node "../Door" searches the top
    // level, whereas ".." alone is null.
    if (path.starts_with("../")) {
        Node* parent = ParentOf(from);
        path.remove_prefix(3);
        if (!path.starts_with("..")) return FollowFromAny(ChildrenOf(parent), path);
        return parent ? FindNode(*parent, path) : nullptr;
    }

    // Looks below the starting node, then at that node itself, then does the same for each
    // ancestor, so near nodes win over far ones. The whole scene is the last resort.
    for (Node* scope = &from; scope; scope = ParentOf(*scope)) {
        if (Node* found = ShallowestMatch<LiveTree>(ChildrenOf(scope), path)) return found;
        if (Node* found = FollowPath<LiveTree>(*scope, path)) return found;
    }
    return ShallowestMatch<LiveTree>(ChildrenOf(nullptr), path);
}

Component& NodeFinder::RequireComponent(Node& from, const Type& type) const {
    for (const Node* node = &from; node; node = ParentOf(*node)) {
        if (Component* found = FindComponentOn(*node, type)) return *found;
    }
    // Level by level, because managers sit near the top and a planet has thousands of nodes. A manager that outlived
    // the last scene comes before its newly built twin, which is about to destroy itself.
    std::vector<Node*> level;
    LiveTree::AddChildren(Scene::Root(), level);
    // The tops join the first level even if their parent lies deeper.
    level.insert(level.end(), tops_.begin(), tops_.end());
    while (!level.empty()) {
        // The exchange empties level first, so the loop reads the old list while the next one is
        // being filled.
        for (const Node* node : std::exchange(level, {})) {
            if (Component* found = FindComponentOn(*node, type)) return *found;
            LiveTree::AddChildren(*node, level);
        }
    }
    throw std::invalid_argument(fmt::format("the scene has no {}", type.Name()));
}

}  // namespace engine::detail
