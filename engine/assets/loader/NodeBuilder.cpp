/*
 * Turns node plans, or live nodes that are to be cloned, into detached node trees in two phases.
 * Create and Populate make the nodes with their components and record each node beside its plan in
 * planned_; Wire then walks that list to apply the settings and, after them, the "as" bindings.
 * Clone has the same shape with PopulateClone and CopyFields, which share the pairs in cloned_ and
 * the map from originals to twins in clones_. A builder lives for one call, so these lists never
 * mix two trees.
 */
#include "engine/assets/loader/NodeBuilder.h"

#include <fmt/format.h>

#include "engine/assets/loader/FieldReader.h"
#include "engine/core/Console.h"
#include "engine/reflect/TextValues.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {
namespace {

// The type must derive from Component, because the static_cast does not check it. Ownership of the
// new object passes to the node.
Component& AttachNew(Node& node, const Type& type) {
    return *node.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.CreateObject().release())));
}

// Follows the rest of an "as" target, such as ".tabs[2].button", and stores the node or component at its end.
class Binder {
public:
    Binder(Node& node, Component* component) : node_(node), component_(component) {}

    // Eats the path from the left until nothing is left. For ".tabs[2].button" FollowField takes
    // ".tabs", FollowIndex "[2]" and FollowField ".button", and the Ref at the end is stored. A
    // path that ends on a list counts as "[]", so "Menu.items" and "Menu.items[]" both append.
    void Follow(const Value& value, std::string_view path) const {
        const TypeKind kind = value.GetType().Kind();
        if (path.empty() && kind == TypeKind::Ref) return Store(value);
        if (path.empty() && kind == TypeKind::List) return FollowIndex(value, "[]");
        if (path.starts_with('[')) return FollowIndex(value, path);
        if (path.starts_with('.')) return FollowField(value, path.substr(1));
        throw std::invalid_argument(fmt::format("a {} cannot hold a node", value.GetType().Name()));
    }

private:
    void Store(const Value& ref) const {
        // The component that the attribute was written on comes first. If there is none, or the
        // Ref does not take it, ReferToNode chooses.
        if (!component_ || !ref.SetReferent(component_)) ReferToNode(ref, node_);
    }

    void FollowField(const Value& object, std::string_view path) const {
        // A pointer or optional is stepped through without using up any of the path. An empty one
        // gets a new target first, so that there is an object to hold the rest.
        if (object.GetType().Kind() == TypeKind::Pointer || object.GetType().Kind() == TypeKind::Optional) {
            if (!object.Target()) object.SetTarget(object.GetType().Element()->Create());
            return FollowField(object.Target(), path);
        }
        const std::string_view name = path.substr(0, path.find_first_of(".["));
        const Field* field = object.GetType().FindField(name);
        if (!field) throw std::invalid_argument(fmt::format("{} has no field '{}'", object.GetType().Name(), name));
        const Value value = field->IsReadable() ? field->Get(object) : field->type->Create();
        Follow(value, path.substr(name.size()));
        // A property's value may be detached from the object, so what the deeper steps changed in
        // it has to go back through the setter.
        if (field->IsProperty()) field->Set(object, value);
    }

    // Splits "[2].button" into the key "2" and the rest ".button". A map reads the key as its own
    // key type, a list as a 16-bit number.
    void FollowIndex(const Value& container, std::string_view path) const {
        const std::size_t close = path.find(']');
        if (close == path.npos) throw std::invalid_argument("'[' is not closed");
        const std::string_view key = path.substr(1, close - 1);
        const std::string_view rest = path.substr(close + 1);
        if (container.GetType().Kind() == TypeKind::Map) {
            const Value mapKey = container.GetType().Key()->Create();
            ReadText(mapKey, key);
            return Follow(container.Slot(mapKey), rest);
        }
        // An empty key means one past the end: a list of 3 items gets a new element at index 3. An
        // index inside the list reuses the element that is there.
        const std::size_t index = key.empty() ? container.Count() : ReadText<std::uint16_t>(key);
        if (index >= container.Count()) container.SetAt(index, container.GetType().Element()->Create());
        Follow(container.At(index), rest);
    }

    Node& node_;
    Component* component_;
};

// For "Menu.tabs[2].button" the owner is "Menu" and the binder follows ".tabs[2].button". The
// search for the owner starts at the node and goes outward, so the nearest Menu is the one that
// gets the reference.
void Bind(const Binding& binding, Node& node, const NodeFinder& finder) {
    const std::string_view target = binding.target;
    const std::string_view owner = target.substr(0, target.find('.'));
    const Type* type = TypeRegistry::Current().FindDerived(TypeOf<Component>(), owner);
    if (!type) throw std::invalid_argument(fmt::format("there is no component '{}'", owner));
    // The index counts the plan's components, which Populate attached in the same order. It is
    // negative if the attribute stood on the node itself.
    const Binder binder(node, binding.component < 0 ? nullptr : node.ComponentSpan()[binding.component].get());
    binder.Follow(Value::Of(finder.RequireComponent(node, *type)), target.substr(owner.size()));
}

// Covers only what the node itself holds; its name, components and children are PopulateClone's
// part.
void CopyNodeState(const Node& original, Node& clone) {
    clone.SetTag(original.Tag());
    clone.SetLayer(original.Layer());
    clone.SetActive(original.Active());
    clone.SetOrigin(original.Origin());
    clone.SetLocalPosition(original.LocalPosition());
    clone.SetLocalRotation(original.LocalRotation());
    clone.SetLocalScale(original.LocalScale());
}

}  // namespace

std::vector<std::unique_ptr<Node>> NodeBuilder::BuildScene(const std::string& name) {
    NodeBuilder builder;
    builder.top_ = PlanScene("scenes/" + name);
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> tops;
    for (const NodePlan& plan : builder.top_->children) tops.push_back(nodes.emplace_back(builder.Create(plan)).get());
    // The finder borrows raw pointers while the vector still owns the nodes. With a null parent
    // they count as top-level nodes beside those of the running scene.
    builder.Wire({std::move(tops), nullptr});
    return nodes;
}

// The parent only guides the lookups. The node comes back unattached, and putting it there is left
// to the caller.
std::unique_ptr<Node> NodeBuilder::Build(const std::shared_ptr<const NodePlan>& plan, Node* parent) {
    NodeBuilder builder;
    builder.top_ = plan;
    std::unique_ptr<Node> node = builder.Create(*plan);
    builder.Wire({{node.get()}, parent});
    return node;
}

std::unique_ptr<Node> NodeBuilder::Create(const NodePlan& plan) {
    auto node = std::make_unique<Node>(plan.name);
    Populate(*node, plan);
    return node;
}

void NodeBuilder::Populate(Node& node, const NodePlan& plan) {
    // Recorded before its children, so Wire reaches a parent's settings ahead of those further
    // down.
    planned_.emplace_back(&node, &plan);
    for (const ComponentPlan& component : plan.components) {
        // This pointer shares ownership of the whole plan tree but points at one component's part
        // of it. The part thus outlives ForgetPlans, and CopyFields can still read it when the
        // node is cloned.
        component.place.Blame(plan.name, [&] { AttachNew(node, *component.type).plan_ = {top_, &component}; });
    }
    for (const NodePlan& child : plan.children) {
        // A slot is a place in the plan and not a node, so one that is left over produces nothing.
        if (child.role == NodePlan::Role::Node) Populate(*node.AddChild(child.name), child);
    }
}

void NodeBuilder::Wire(const NodeFinder& finder) const {
    for (const auto& [node, plan] : planned_) {
        const FieldReader reader(finder, *node);
        for (const auto& setting : plan->settings) reader.Apply(Value(TypeOf<Node>(), node), *setting);
        for (std::size_t i = 0; i < plan->components.size(); ++i) {
            const ComponentPlan& component = plan->components[i];
            // The cast to void* gives the address of the complete object. A Value of the concrete
            // type needs that one, which differs from the Component's address if Component is not
            // the first base.
            const Value instance(*component.type, dynamic_cast<void*>(node->ComponentSpan()[i].get()));
            for (const auto& setting : component.settings) reader.Apply(instance, *setting);
        }
    }
    // Last, so that a list which a binding appends to has its own items already.
    for (const auto& [node, plan] : planned_) {
        for (const Binding& binding : plan->bindings) {
            binding.place.Blame(binding.target, [&] { Bind(binding, *node, finder); });
        }
    }
}

std::unique_ptr<Node> NodeBuilder::Clone(const Node& original, Node* parent) {
    NodeBuilder builder;
    auto top = std::make_unique<Node>(original.Name());
    // The whole tree of twins has to exist before any field is copied, since CopyFields looks up
    // replacements in the finished clones_.
    builder.PopulateClone(*top, original);

    const NodeFinder finder({top.get()}, parent);
    for (const auto& [clone, source] : builder.cloned_) {
        for (const auto& component : source->ComponentSpan()) {
            const auto twin = builder.clones_.find(component.get());
            // A component that PopulateClone could not recreate has no twin and is passed over.
            if (twin != builder.clones_.end())
                builder.CopyFields(*component, static_cast<Component&>(*twin->second), finder);
        }
        // After the components' fields, so that the original's transform and flags prevail over
        // what their setters did to this node.
        CopyNodeState(*source, *clone);
    }
    return top;
}

void NodeBuilder::PopulateClone(Node& clone, const Node& original) {
    cloned_.emplace_back(&clone, &original);
    // Nodes and components share one map, because a Ref can point at either.
    clones_[&original] = &clone;
    for (const auto& component : original.ComponentSpan()) {
        const Component& source = *component;
        // The typeid of a reference gives the dynamic type, so the twin gets the concrete class of
        // the original.
        const Type* type = Type::Find(typeid(source));
        if (type && type->IsCreatable()) {
            clones_[&source] = &AttachNew(clone, *type);
        } else {
            Console::Warning("A clone lacks a component that is not registered: " + source.Description());
        }
    }
    for (const auto& child : original.ChildSpan()) {
        // A doomed child is left out with everything below it. References to it are not replaced
        // and still lead to the original.
        if (!child->IsDoomed()) PopulateClone(*clone.AddChild(child->Name()), *child);
    }
}

void NodeBuilder::CopyFields(const Component& original, Component& clone, const NodeFinder& finder) const {
    const Value from = Value::Of(original);
    const Value to = Value::Of(clone);

    // What cannot be read back from the original is read from its file again.
    clone.plan_ = original.plan_;
    // A component that was not built from a plan has nothing to reread, and the loop gets an empty
    // list.
    for (const auto& setting : original.plan_ ? original.plan_->settings : Settings()) {
        if (!setting->field->IsReadable() || setting->field->type->Kind() == TypeKind::Event) {
            FieldReader(finder, *clone.GetNode()).Apply(to, *setting);
        }
    }

    for (const Field& field : from.GetType().Fields()) {
        if (!field.IsReadable() || field.attributes.Has<NotSerialized>()) continue;
        const Value value = field.Get(from);
        // A setter may do more than store, or reject the value that stands for unset.
        if (field.IsProperty() && field.type->IsScalar() && value.ToText() == field.Get(to).ToText()) continue;
        // A Ref to a child of the original becomes a Ref to the clone's child, while one that
        // leads out of the cloned tree stays as it is.
        field.Set(to, WithReplacedReferents(value, clones_));
    }
}

}  // namespace engine::detail
