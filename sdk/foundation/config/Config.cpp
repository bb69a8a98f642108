/*
 * Turns the property trees of this store into typed objects and hands out the same object again
 * while it lives. A request goes from the type's key to the tree, then to the cached object or the
 * deserializer, and ends in a default instance if nothing usable comes out. Update merges a patch
 * into the trees first and then into the live objects made from them, so their holders see the new
 * values.
 */
#include "sdk/foundation/config/Config.h"

#include "engine/core/TypeName.h"
#include "sdk/foundation/config/ContentUpdate.h"
#include "sdk/foundation/json/JsonDeserializer.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Config {

using engine::Type;
using engine::Value;

Config::Reference::Reference(const Value& object) {
    if (!object) return;
    type_ = &object.GetType();
    // Points at the data but shares the count of the owner, so that lock() in Get fails once the
    // owner is gone.
    const std::shared_ptr<void> share(object.Owner(), object.Data());
    object_ = share;
    if (object.As<engine::Asset>()) asset_ = share;
}

Value Config::Reference::Get() const {
    const std::shared_ptr<void> object = object_.lock();
    // An empty Reference has no type to read, so the object is tested first.
    return object ? Value(*type_, object.get(), object) : Value();
}

void Config::Describe(engine::TypeBuilder<Config>& type) {
    type.Base<PropertyTree>();
}

std::string Config::GetConfigNodeKey(const Type& type) {
    return type.IsA(engine::TypeOf<JsonConfigNode>()) ? JsonConfigNode::GetConfigKey(type) : std::string();
}

Value Config::GetConfigNode(const Type& type) {
    if (const std::string key = GetConfigNodeKey(type); !key.empty()) return GetDeserializedPropertyTree(type, key);
    Log::ErrorFormat(
        "Unable to retrieve config node key for config node of type '{0}'. Please provide config node explicitly for "
        "this type.",
        type);
    return {};
}

Value Config::GetDeserializedPropertyTree(const Type& type, std::string_view key) {
    try {
        const Tree tree = GetPropertyTree(key);
        // A missing tree, an empty result and a caught exception all lead to the default instance
        // below.
        if (Value node = tree ? DeserializePropertyTree(tree, type) : Value()) return node;
    } catch (const std::exception& error) {
        Log::ErrorFormat("Error while deserializing config for key {0}:\n{1}\n{2}\n{3}. Defaulting values", key,
                         engine::TypeName(typeid(error)), error, "");
    }
    return CreateDefaultConfigInstance(type, key);
}

Value Config::DeserializePropertyTree(const Tree& tree, const Type& type) {
    // The logger reads its own node from this store when it is first used, which must not be halfway through this.
    Log::IsCreated();

    // A live object of an unfitting type is reported, then replaced in the cache by one freshly
    // deserialized.
    if (const Value cached = LiveObject(tree)) {
        if (cached.GetType().IsA(type)) return cached;
        Log::ErrorFormat(
            "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). This error might "
            "be caused because an incorrect type or property tree key was selected for getting a deserialized property "
            "tree from Config.",
            type, cached.GetType());
    }
    Value object;
    try {
        object = Serialization::Json::JsonDeserializer::DeserializeFromPropertyTree(type, tree);
    } catch (const std::exception& error) {
        Log::ErrorFormat("Json deserialization exception.\n{0}", error);
    }
    // After a failure this stores an empty Reference, so the next request tries again.
    deserializedObjectsReferences_[tree] = Reference(object);
    return object;
}

Value Config::CreateDefaultConfigInstance(const Type& type, std::string_view key) {
    Reference& reference = defaultObjectsReferences_[std::string(key)];
    // Callers share one default per key while it is alive; the message below appears only when a
    // new one is made.
    if (const Value cached = reference.Get()) return cached;
    const Value object = ReflectionUtility::CreateInstance(&type);
    reference = Reference(object);
    Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
    return object;
}

Value Config::LiveObject(const std::weak_ptr<PropertyTree>& tree) const {
    const auto found = deserializedObjectsReferences_.find(tree);
    return found == deserializedObjectsReferences_.end() ? Value() : found->second.Get();
}

void Config::Update(const PropertyTree& patch) {
    PropertyTree::Update(patch);
    const auto nodePatches = patch.PropertyTrees();
    for (const auto& [key, nodePatch] : nodePatches) {
        // Looked up in this store and not in the patch, since objects are cached by the tree they
        // came from. A node without a live object is skipped, and reads the merged data when it is
        // next deserialized.
        const Tree* tree = PropertyTrees().Find(key);
        if (const Value node = tree ? LiveObject(*tree) : Value()) UpdateContents(node, *nodePatch);
    }
}

void Config::OnObjectChanged() {
    PropertyTree::OnObjectChanged();
    // The object made from the store as a whole, not from one of its nodes; there is one only if
    // the root tree was itself deserialized.
    const Value whole = LiveObject(weak_from_this());
    if (auto* watcher = whole.As<IContainerUpdateWatcher>()) watcher->OwnerContainerUpdated();
    if (auto* watcher = whole.As<IPropertyTreeUpdateWatcher>()) watcher->OwnerPropertyTreeUpdated();
}

}  // namespace Velmora::Config
