#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "sdk/foundation/collections/OrderedMap.h"
#include "sdk/foundation/utility/SmartProperty.h"

namespace Velmora {

// Configuration or a JSON document in memory: named child trees and named leaves of text. Main thread only.
//
// A key names a property or a child tree, never both. Lookups take a path such as "a/b/c" and give null for what is
// missing; adding and removing take the key literally. A duplicate key is reported through Exceptions::Throw.
class PropertyTree : public std::enable_shared_from_this<PropertyTree> {
public:
    using Property = std::shared_ptr<SmartProperty<std::string>>;
    using Tree = std::shared_ptr<PropertyTree>;
    static constexpr char ConfigTreeSeparatorChar = '/';

    static void Describe(engine::TypeBuilder<PropertyTree>& type);
    PropertyTree() = default;
    PropertyTree(const PropertyTree&) = delete;
    PropertyTree& operator=(const PropertyTree&) = delete;
    virtual ~PropertyTree() = default;

    // In the order of insertion.
    OrderedMap<std::string, Property>& Properties() { return members_->properties; }
    const OrderedMap<std::string, Property>& Properties() const { return members_->properties; }
    OrderedMap<std::string, Tree>& PropertyTrees() { return members_->propertyTrees; }
    const OrderedMap<std::string, Tree>& PropertyTrees() const { return members_->propertyTrees; }

    // Lookups
    bool ContainsKey(std::string_view key) const { return ContainsPropertyKey(key) || ContainsPropertyTreeKey(key); }
    bool ContainsPropertyKey(std::string_view key) const;
    bool ContainsPropertyTreeKey(std::string_view key) const;
    // Warns of a path that breaks off before its last step.
    Tree GetPropertyTree(std::string_view key) const;
    Property GetProperty(std::string_view key) const;
    // Adds what is missing along the path.
    Property GetProperty(std::string_view key, std::string defaultValue);

    // Changes
    Property AddProperty(std::string_view key, std::string value);
    void AddProperty(std::string_view key, Property property);
    Property AddOrUpdateProperty(std::string_view key, std::string value);
    void AddPropertyTree(std::string_view key, Tree tree);
    bool RemoveProperty(std::string_view key);
    bool RemovePropertyTree(std::string_view key);
    // Merges the patch in, sharing whatever is new in it. Nothing is deleted by omission; "null" replaces a child tree.
    virtual void Update(const PropertyTree& patch);

    // A JSON array, whose keys are "0", "1" and so on.
    bool HasSequentialLayout = false;
    // Raised after each change of this node, and once for a whole Update.
    engine::Delegate<> ObjectChanged;

protected:
    virtual void OnObjectChanged() { ObjectChanged(); }
    // From now on both trees have the same properties and children.
    void ShareMembersOf(const PropertyTree& other);

private:
    struct Members {
        OrderedMap<std::string, Property> properties;
        OrderedMap<std::string, Tree> propertyTrees;
    };

    Tree Child(std::string_view key) const;
    bool IsTaken(std::string_view key) const;
    void Changed();
    void MergeTree(const std::string& key, const Tree& patch);
    // Gives the property whose value it changed, or null.
    Property MergeProperty(const std::string& key, const Property& patch);

    std::shared_ptr<Members> members_ = std::make_shared<Members>();
    bool disableEvents_ = false;
};

}  // namespace Velmora
