/*
 * Keeps the scene's tree: a node owns its children and components, and a child points back to its
 * parent without owning it. Moves go through Unlink and Link, which change the tree and notify
 * components. SyncActive then refreshes the cached activeInHierarchy_ flags of the subtree before
 * it runs activation hooks, so these see a settled state. Destroy just marks and queues a node,
 * which stays in the tree until Scene removes it.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Carries the delayed call of Node::DestroyAfter.
class Fuse : public Component {};

}  // namespace

void Node::Describe(TypeBuilder<Node>& type) {
    // Two numbers in a file leave z at 0, which as a scale would flatten the node.
    const auto setScale = [](Node& node, Vec3 s) {
        // From a file, (2, 2, 0) becomes (2, 2, 1), while (0, 0, 0) stays and still shrinks the
        // node to nothing.
        node.SetLocalScale({s.x, s.y, s.z == 0 && (s.x != 0 || s.y != 0) ? 1 : s.z});
    };
    type.Property("active", &Node::Active, &Node::SetActive)
        .Property("tag", &Node::Tag, &Node::SetTag)
        .Property("layer", &Node::Layer, &Node::SetLayer)
        .Property("persistent", &Node::Persistent, &Node::SetPersistent)
        .Property("position", &Node::LocalPosition, &Node::SetLocalPosition)
        .Property("rotation", &Node::LocalRotation, &Node::SetLocalRotation)
        .Property("scale", &Node::LocalScale, setScale)
        .Method("SetActive", &Node::SetActive)
        .Method("Toggle", [](Node& node) { node.SetActive(!node.Active()); })
        .Method("Destroy", &Node::Destroy);
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // No destructor below may reach a half-destroyed node or component through a handle.
    EndLifetime();
    for (const auto& component : components_) component->EndLifetime();
    // The member is emptied before the children die, so code that runs in their destructors finds
    // an empty list and not one half torn down.
    std::exchange(children_, {}).clear();
    std::exchange(components_, {}).clear();
}

std::string Node::Path() const {
    return parent_ && !parent_->isSceneRoot_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("Layer {} of {} is not 0 to 31", layer, Path()));
    layer_ = layer;
    // Renderers file themselves by layer as well as by place.
    Invalidate();
}

void Node::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (parent_) parent_->NotifyChildrenChanged();
    SyncActive();
}

void Node::SyncActive() {
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    RunActivationHooks(affected);
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
    // Without a parent the result is false, which is why a detached tree runs no hooks.
    const bool active = active_ && parent_ && parent_->activeInHierarchy_;
    // Descendants depend on this flag, so when it stays the same there is nothing to update below.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.emplace_back(component.get());
    for (const auto& child : children_) child->PropagateActive(affected);
}

// Any hook may show or hide nodes again, so each step looks at the state as it is by then.
void Node::RunActivationHooks(const std::vector<Ref<Component>>& affected) {
    // Three passes over the whole list: routines of hidden nodes stop, then OnCreate runs where
    // due, then OnEnable or OnDisable. A component can thus rely in OnEnable on the others shown
    // with it having been created.
    for (const auto& component : affected) {
        if (!component->GetNode()->activeInHierarchy_) component->StopAllRoutines();
    }
    for (const auto& component : affected) component->CreateIfDue();
    for (const auto& component : affected) component->SyncLive();
}

void Node::Destroy() {
    // The exchange queues the node once, however often Destroy is called.
    if (!std::exchange(doomed_, true)) Scene::DestroyLater(Ref(this));
}

void Node::DestroyAfter(float seconds) {
    // The timer is a component of the node it destroys, so it is cancelled with the node and the
    // captured pointer does not outlive it. It counts game time and keeps running while the node
    // is hidden.
    Add<Fuse>()->Invoke(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Node::FinishComponents() {
    // The handles are gathered first, since the hooks run by Finish may change the tree. Parents
    // finish before their children.
    for (const auto& component : FindAllInChildren<Component>()) component->Finish();
}

Ref<Node> Node::Parent() const {
    return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return children_[index].get();
}

Ref<Node> Node::Child(std::string_view path) const {
    Ref<Node> child = FindChild(path);
    if (!child) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
    return child;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    // For "a/b" this level matches "a" and passes "b" down. Without a slash, substr yields the
    // whole name.
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // Siblings may share a name, so a failed branch does not end the search.
        if (Ref<Node> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        // Depth first: a match deep under the first child wins over the second child itself.
        if (Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return {};
}

List<Ref<Node>> Node::Children() const {
    List<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

bool Node::IsWithin(const Node& ancestor) const {
    // A node counts as within itself, which lets SetParent refuse to make it its own parent.
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> child) {
    const Ref<Node> adopted = child.get();
    Link(std::move(child));
    // Has to follow Link, because activity is worked out from the parent. If this node is itself
    // detached, the hooks wait until the tree joins the scene.
    adopted->SyncActive();
    return adopted;
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldTransform) {
    Node& target = parent ? *parent : Scene::Root();
    if (&target == parent_) return;
    if (!parent_) throw std::logic_error(name_ + " is detached: give it to Adopt or Scene::Add");
    // Such a move would close a ring of nodes that own one another, cut off from the root.
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before Unlink, while the old parent still takes part in the world transform.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // The activity flags are not touched between the two steps, so a move from one active parent
    // to another raises neither OnDisable nor OnEnable.
    target.Link(Unlink());
    if (keepWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = target.WorldScale();
        // A world scale of 6 under a parent scale of 3 gives a local 2. If the parent is flat on
        // some axis the division has no answer, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    SyncActive();
}

void Node::Link(std::unique_ptr<Node> child) {
    Node& linked = *children_.emplace_back(std::move(child));
    linked.parent_ = this;
    linked.Invalidate();
    // The whole subtree is told, as the ancestors of its nodes changed too. The walk runs over the
    // live lists, so these hooks must not alter them.
    linked.Visit([](const Node& node) {
        for (const auto& component : node.components_) component->OnParentChanged();
    });
    NotifyChildrenChanged();
}

std::unique_ptr<Node> Node::Unlink() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise destroy this node. Needs a
    // parent.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->NotifyChildrenChanged();
    return self;
}

void Node::NotifyChildrenChanged() {
    for (const auto& component : components_) component->OnChildrenChanged();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    const auto from = parent_->children_.begin() + SiblingIndex();
    // Out-of-range indices are clamped: -1 means first, 99 means last.
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    if (from < to) {
        // Moving A from 0 to 2 in A B C D gives B C A D; the others keep their order.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent_->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Ref<Component> Node::Attach(std::unique_ptr<Component> component) {
    const Ref<Component> attached = components_.emplace_back(std::move(component)).get();
    // Set before the two calls below, which read the node. On a hidden or detached node they run
    // no hook, and a later activation does it instead.
    attached->node_ = this;
    attached->CreateIfDue();
    attached->SyncLive();
    return attached;
}

void Node::Remove(Component& component) {
    // The hooks run while the component is still in the list and its handles still work. They may
    // add components, so its place is looked up afterwards.
    component.Finish();
    component.EndLifetime();
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Held until the function returns, so the destructor runs once the list is whole again.
    const std::unique_ptr<Component> removed = std::move(*place);
    components_.erase(place);
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
