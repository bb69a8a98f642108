/*
 * Makes live nodes from a template's path or from other live nodes. Both ways first give a
 * detached tree, built or cloned with the future parent already known, which Place then hands to
 * that parent or to the scene. A Template holds only its path, and its plan is asked for at each
 * use.
 */
#include "engine/assets/Template.h"

#include <stdexcept>

#include "engine/assets/loader/NodeBuilder.h"
#include "engine/assets/loader/Source.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::shared_ptr<const detail::NodePlan> PlanOf(const Template& source) {
    if (!source) throw std::logic_error("An empty Template was used");
    return detail::PlanTemplate(source.Path());
}

Ref<Node> Place(std::unique_ptr<Node> node, const Ref<Node>& parent) {
    return parent ? parent->Adopt(std::move(node)) : Scene::Add(std::move(node));
}

// The transform is set first, so that OnCreate sees it.
Ref<Node> Place(std::unique_ptr<Node> node, Vec3 position, Quat rotation, const Ref<Node>& parent) {
    node->SetLocalPosition((parent ? parent->ToLocal(position) : position) - node->Origin());
    // The parent's rotation times the local one must give the world rotation, so the parent's is
    // undone first.
    node->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    return Place(std::move(node), parent);
}

}  // namespace

Template Template::Load(std::string_view path) {
    // The plan is not used here, but asking for it makes a missing or faulty file throw now and
    // not at the first Instantiate.
    detail::PlanTemplate(path);
    Template loaded;
    loaded.path_ = path;
    return loaded;
}

bool Template::Exists(std::string_view path) {
    return detail::Source::Exists(path);
}

std::string Template::Name() const {
    return PlanOf(*this)->name;
}

std::unique_ptr<Node> Template::Build(const Ref<Node>& parent) const {
    return detail::NodeBuilder::Build(PlanOf(*this), parent.Get());
}

Ref<Node> Instantiate(const Template& source, const Ref<Node>& parent) {
    return Place(source.Build(parent), parent);
}

Ref<Node> Instantiate(const Template& source, Vec3 worldPosition, Quat worldRotation, const Ref<Node>& parent) {
    return Place(source.Build(parent), worldPosition, worldRotation, parent);
}

Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
    return Place(detail::NodeBuilder::Clone(*original, parent.Get()), parent);
}

Ref<Node> Instantiate(const Ref<Node>& original, Vec3 worldPosition, Quat worldRotation, const Ref<Node>& parent) {
    return Place(detail::NodeBuilder::Clone(*original, parent.Get()), worldPosition, worldRotation, parent);
}

}  // namespace engine
