#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/loader/NodeFinder.h"
#include "engine/assets/loader/NodePlan.h"
#include "engine/assets/loader/References.h"

namespace engine::detail {

// Makes detached nodes: first all of them, then their fields, so that any field can refer to any node.
class NodeBuilder {
public:
    // The top-level nodes of "scenes/NAME".
    static std::vector<std::unique_ptr<Node>> BuildScene(const std::string& name);
    // The parent is where they are going to be; null for the top of the scene.
    static std::unique_ptr<Node> Build(const std::shared_ptr<const NodePlan>& plan, Node* parent);
    static std::unique_ptr<Node> Clone(const Node& original, Node* parent);

private:
    std::unique_ptr<Node> Create(const NodePlan& plan);
    void Populate(Node& node, const NodePlan& plan);
    void Wire(const NodeFinder& finder) const;

    void PopulateClone(Node& clone, const Node& original);
    void CopyFields(const Component& original, Component& clone, const NodeFinder& finder) const;

    std::shared_ptr<const NodePlan> top_;
    std::vector<std::pair<Node*, const NodePlan*>> planned_;
    std::vector<std::pair<Node*, const Node*>> cloned_;
    Replacements clones_;
};

}  // namespace engine::detail
