#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/config/PropertyTree.h"

namespace Velmora::Config {

// An object made from the store's whole tree is told of its changes if it implements one of these.
class IContainerUpdateWatcher {
public:
    virtual ~IContainerUpdateWatcher() = default;
    virtual void OwnerContainerUpdated() = 0;
};
class IPropertyTreeUpdateWatcher {
public:
    virtual ~IPropertyTreeUpdateWatcher() = default;
    virtual void OwnerPropertyTreeUpdated() = 0;
};

// The SDK's whole configuration, handed out as nodes that patches keep up to date. Main thread only.
class Config : public PropertyTree {
public:
    static void Describe(engine::TypeBuilder<Config>& type);
    Config() = default;
    explicit Config(const PropertyTree& tree) { ShareMembersOf(tree); }

    // The node under a key or path; a default one if that is missing or unreadable. Every request gets the same
    // instance: a ConfigNode for good, any other class for as long as somebody holds it.
    template <class T>
    std::shared_ptr<T> GetConfigNode(std::string_view configNodeKey) {
        return GetDeserializedPropertyTree<T>(configNodeKey);
    }
    // Only a JsonConfigNode has a key of its own; for any other type this logs an error and gives null.
    template <class T>
    std::shared_ptr<T> GetConfigNode() {
        return GetConfigNode(engine::TypeOf<T>()).template Share<T>();
    }
    template <class T>
    std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key) {
        return GetDeserializedPropertyTree(engine::TypeOf<T>(), key).template Share<T>();
    }
    engine::Value GetDeserializedPropertyTree(const engine::Type& type, std::string_view key);

    // The object for a given subtree; none if it is unreadable.
    template <class T>
    std::shared_ptr<T> DeserializePropertyTree(const Tree& tree) {
        return DeserializePropertyTree(tree, engine::TypeOf<T>()).template Share<T>();
    }
    engine::Value DeserializePropertyTree(const Tree& tree, const engine::Type& type);

    // Empty for a type that has no key of its own.
    static std::string GetConfigNodeKey(const engine::Type& type);
    template <class T>
    static std::string GetConfigNodeKey() {
        return GetConfigNodeKey(engine::TypeOf<T>());
    }

    // Merges the patch into the tree, and into the live nodes under its top-level keys.
    void Update(const PropertyTree& patch) override;
    // From now on every node is read afresh. Default ones stay.
    void ClearWeakReferences() { deserializedObjectsReferences_.clear(); }

private:
    // Does not keep an object alive, unless it is an asset.
    class Reference {
    public:
        Reference() = default;
        explicit Reference(const engine::Value& object);
        engine::Value Get() const;

    private:
        const engine::Type* type_ = nullptr;
        std::weak_ptr<void> object_;
        std::shared_ptr<void> asset_;
    };

    void OnObjectChanged() override;
    engine::Value GetConfigNode(const engine::Type& type);
    engine::Value LiveObject(const std::weak_ptr<PropertyTree>& tree) const;
    engine::Value CreateDefaultConfigInstance(const engine::Type& type, std::string_view key);

    std::map<std::weak_ptr<PropertyTree>, Reference, std::owner_less<>> deserializedObjectsReferences_;
    std::map<std::string, Reference, std::less<>> defaultObjectsReferences_;
};

}  // namespace Velmora::Config
