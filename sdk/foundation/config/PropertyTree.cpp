/*
 * Finds, adds, removes and merges entries in a tree of configuration nodes. Path lookups consume
 * one step per call and hand the rest to the child, while edits change the maps of this node and
 * then call Changed. Update reuses those edits with disableEvents_ set, collects the properties it
 * altered and announces them after the merge, so listeners see this node with the whole patch
 * applied.
 */
#include "sdk/foundation/config/PropertyTree.h"

#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/json/JsonProperty.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora {
namespace {

using Serialization::Json::JsonProperty;

// Cuts a key at its first separator: "a/b/c" gives first "a" and rest "b/c", while "a" gives first
// "a" and hasSteps false. The views borrow the key's characters, so a Path must not outlive them.
struct Path {
    explicit Path(std::string_view key) {
        const std::size_t separator = key.find(PropertyTree::ConfigTreeSeparatorChar);
        hasSteps = separator != key.npos;
        first = key.substr(0, separator);
        if (hasSteps) rest = key.substr(separator + 1);
    }

    bool hasSteps;
    std::string_view first, rest;
};

}  // namespace

void PropertyTree::Describe(engine::TypeBuilder<PropertyTree>& type) {
    type.Attribute(FormerlyKnownAsAttribute{"Velmora.Data.PropertyTree"})
        .Attribute(FormerlyKnownAsAttribute{"Velmora.Data.Container"});
}

PropertyTree::Tree PropertyTree::Child(std::string_view key) const {
    const Tree* child = PropertyTrees().Find(key);
    return child ? *child : nullptr;
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
    const Path path(key);
    if (!path.hasSteps) return Properties().contains(key);
    const Tree child = Child(path.first);
    return child && child->ContainsPropertyKey(path.rest);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
    const Path path(key);
    const Tree child = Child(path.first);
    return child && (!path.hasSteps || child->ContainsPropertyTreeKey(path.rest));
}

PropertyTree::Tree PropertyTree::GetPropertyTree(std::string_view key) const {
    const Path path(key);
    // The whole key is tried as a literal name first, because adding does not split keys. For
    // "a/b/c" with no "b" under "a", the warning comes from the child and names just "b/c".
    if (Tree whole = Child(key); whole || !path.hasSteps) return whole;
    if (const Tree child = Child(path.first)) return child->GetPropertyTree(path.rest);
    Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", key);
    return nullptr;
}

PropertyTree::Property PropertyTree::GetProperty(std::string_view key) const {
    if (const Property* whole = Properties().Find(key)) return *whole;
    const Path path(key);
    const Tree child = path.hasSteps ? Child(path.first) : nullptr;
    return child ? child->GetProperty(path.rest) : nullptr;
}

PropertyTree::Property PropertyTree::GetProperty(std::string_view key, std::string defaultValue) {
    if (const Property* whole = Properties().Find(key)) return *whole;
    const Path path(key);
    if (!path.hasSteps) return AddProperty(key, std::move(defaultValue));
    if (!Child(path.first)) AddPropertyTree(path.first, std::make_shared<PropertyTree>());
    // Looked up afresh, since the addition is refused when a property already holds that name; if
    // Exceptions::Throw returns then, the result is null.
    const Tree child = Child(path.first);
    return child ? child->GetProperty(path.rest, std::move(defaultValue)) : nullptr;
}

// Tests the literal key. The path lookups split at a separator and could miss an entry stored in
// this node as "a/b".
bool PropertyTree::IsTaken(std::string_view key) const {
    return Properties().contains(key) || PropertyTrees().contains(key);
}

PropertyTree::Property PropertyTree::AddProperty(std::string_view key, std::string value) {
    const auto property = std::make_shared<SmartProperty<std::string>>(std::move(value));
    AddProperty(key, property);
    // After a refused addition the lookup cannot give back this new object, so comparing pointers
    // tells whether it went in.
    return GetProperty(key) == property ? property : nullptr;
}

void PropertyTree::AddProperty(std::string_view key, Property property) {
    if (IsTaken(key) || ContainsPropertyTreeKey(key)) {
        return Exceptions::Throw(ArgumentException(
            engine::Format("A property with the same key '{0}' already exists in the property tree. Consider using "
                           "AddOrUpdateProperty method if you want different behaviour.",
                           key)));
    }
    Properties()[std::string(key)] = std::move(property);
    Changed();
}

PropertyTree::Property PropertyTree::AddOrUpdateProperty(std::string_view key, std::string value) {
    const Property property = GetProperty(key);
    // The lookup follows a path but the addition does not: "a/b" changes an existing leaf under
    // "a", or else becomes a property literally named "a/b" here.
    if (!property) return AddProperty(key, std::move(value));
    property->SetValue(std::move(value));
    Changed();
    return property;
}

void PropertyTree::AddPropertyTree(std::string_view key, Tree tree) {
    if (IsTaken(key) || ContainsPropertyKey(key)) {
        return Exceptions::Throw(ArgumentException(
            engine::Format("A property tree with the same key '{0}' already exists in the property tree.", key)));
    }
    PropertyTrees()[std::string(key)] = std::move(tree);
    Changed();
}

bool PropertyTree::RemoveProperty(std::string_view key) {
    const bool removed = Properties().erase(key);
    if (removed) Changed();
    return removed;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
    const bool removed = PropertyTrees().erase(key);
    if (removed) Changed();
    return removed;
}

void PropertyTree::Changed() {
    if (!disableEvents_) OnObjectChanged();
}

void PropertyTree::Update(const PropertyTree& patch) {
    // A copy, because an earlier merge may have made the patch a part of this very tree.
    const Members changes = *patch.members_;
    std::vector<std::pair<Property, std::string>> changed;

    disableEvents_ = true;
    try {
        for (const auto& [key, tree] : changes.propertyTrees) MergeTree(key, tree);
        for (const auto& [key, property] : changes.properties) {
            if (Property own = MergeProperty(key, property)) changed.emplace_back(own, property->Value());
        }
    } catch (...) {
        // Without this the node would stay silent after a failed merge. Entries merged before the
        // exception remain, but their collected events are not sent.
        disableEvents_ = false;
        throw;
    }
    disableEvents_ = false;

    for (const auto& [property, value] : changed) property->SendUpdateEvent(value);
    OnObjectChanged();
}

void PropertyTree::MergeTree(const std::string& key, const Tree& patch) {
    if (const Tree child = GetPropertyTree(key)) return child->Update(*patch);
    // A leaf of the same name must go first, or AddPropertyTree would refuse the key. The patch's
    // tree is then shared, so later edits of it show in both trees.
    RemoveProperty(key);
    AddPropertyTree(key, patch);
}

PropertyTree::Property PropertyTree::MergeProperty(const std::string& key, const Property& patch) {
    if (ContainsPropertyTreeKey(key)) {
        // The text "null" removes the tree and falls through to AddProperty below, leaving a leaf;
        // a value such as "5" leaves the tree in place.
        if (patch->Value() != "null") {
            Log::Warning("The change from PropertyTree to Property is not supported for values other than 'null'!");
            return nullptr;
        }
        RemovePropertyTree(key);
    } else if (const Property own = GetProperty(key)) {
        if (auto* json = dynamic_cast<JsonProperty*>(own.get())) json->TakeKindOf(*patch);
        return own->Update(patch->Value()) ? own : nullptr;
    }
    // A new leaf yields null and so gets no update event of its own; the node's change event
    // covers it.
    AddProperty(key, patch);
    return nullptr;
}

void PropertyTree::ShareMembersOf(const PropertyTree& other) {
    // Replaces the pointer, so an edit through one node shows in the other. Listeners stay
    // separate: the node that was edited raises the event.
    members_ = other.members_;
    HasSequentialLayout = other.HasSequentialLayout;
}

}  // namespace Velmora
