#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::detail {

// The node that the path leads to when it begins at this one, or null.
template <class Tree, class N>
N* FollowPath(N& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (Tree::NameOf(node) != path.substr(0, slash)) return nullptr;
    if (slash == path.npos) return &node;
    std::vector<N*> children;
    Tree::AddChildren(node, children);
    for (N* child : children) {
        if (N* found = FollowPath<Tree>(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Follows the path from these nodes, then from their children, and so on. Gives null for no match and throws for a tie.
template <class Tree, class N>
N* ShallowestMatch(std::vector<N*> level, std::string_view path) {
    while (!level.empty()) {
        N* match = nullptr;
        for (N* node : level) {
            N* found = FollowPath<Tree>(*node, path);
            if (found && match) throw std::invalid_argument("several nodes match '" + std::string(path) + "'");
            if (found) match = found;
        }
        if (match) return match;
        for (N* node : std::exchange(level, {})) Tree::AddChildren(*node, level);
    }
    return nullptr;
}

}  // namespace engine::detail
