#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// A tree of nodes as a file describes it, ready to be made any number of times. See docs/scenes.md.
class Template {
public:
    Template() = default;
    // "templates/card", or "templates/cards#row" for a named one among several. Throws if it is missing or faulty.
    static Template Load(std::string_view path);
    static bool Exists(std::string_view path);

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const Template& other) const { return path_ == other.path_; }
    const std::string& Path() const { return path_; }
    // The name of its top node.
    std::string Name() const;

    // The wired nodes, still detached, as they would be made under that parent.
    std::unique_ptr<Node> Build(const Ref<Node>& parent = {}) const;

private:
    std::string path_;
};

// New nodes, under the parent or else at the top of the scene. Their OnCreate calls run before these return.
Ref<Node> Instantiate(const Template& source, const Ref<Node>& parent = {});
Ref<Node> Instantiate(const Template& source, Vec3 worldPosition, Quat worldRotation, const Ref<Node>& parent = {});

// A clone of live nodes, with their described fields and the calls that their file gave them. References within the
// original point into the clone. Components of types that cannot be created by name are left out.
Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = {});
Ref<Node> Instantiate(const Ref<Node>& original, Vec3 worldPosition, Quat worldRotation, const Ref<Node>& parent = {});
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = {}) {
    return Instantiate(original->GetNode(), parent)->template Get<T>();
}

}  // namespace engine
