#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/Node.h"

namespace engine::detail {

// Finds what a file names, seeing nodes that are still detached as if they were already in their place.
class NodeFinder {
public:
    NodeFinder() = default;
    // The tops are about to become children of the parent, or top-level nodes if it is null.
    NodeFinder(std::vector<Node*> tops, Node* parent) : tops_(std::move(tops)), parent_(parent) {}

    Node* ParentOf(const Node& node) const;
    // Null where there is none.
    Node* FindNode(Node& from, std::string_view path) const;
    // On the node, its nearest ancestor, or anywhere. Throws where there is none.
    Component& RequireComponent(Node& from, const Type& type) const;

private:
    // Of the scene, for null.
    std::vector<Node*> ChildrenOf(const Node* node) const;

    std::vector<Node*> tops_;
    Node* parent_ = nullptr;
};

// The node's first component of that type, or null.
Component* FindComponentOn(const Node& node, const Type& type);

}  // namespace engine::detail
