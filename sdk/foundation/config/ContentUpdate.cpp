/*
 * Merges a patch tree into live objects through reflection, so that whoever holds them sees the
 * new values. UpdateContents picks a routine by the kind of object, and each routine passes the
 * matching places to Apply, which stores a scalar, replaces the object or calls UpdateContents
 * again for a nested one. Errors are caught per key in Apply, so one bad value does not stop its
 * siblings. Nested objects are notified before the object that contains them.
 */
#include "sdk/foundation/config/ContentUpdate.h"

#include <any>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/json/JsonDeserializer.h"
#include "sdk/foundation/json/JsonScalars.h"
#include "sdk/foundation/json/JsonSerializer.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"
#include "sdk/foundation/utility/ExternalUpdates.h"

namespace Velmora::Config {
namespace {

using namespace Serialization::Json;
using engine::Type;
using engine::TypeKind;
using engine::Value;

// A patch comes from outside, and must not be able to exhaust the memory with one index.
constexpr std::size_t kMaxListGrowth = 10'000;

// One key of a patch: a child tree, or else a property.
struct Change {
    std::string key;
    PropertyTree::Tree tree;
    PropertyTree::Property property;
};

std::vector<Change> ChangesOf(const PropertyTree& patch) {
    std::vector<Change> changes;
    for (const auto& [key, tree] : patch.PropertyTrees()) changes.push_back({key, tree});
    for (const auto& [key, property] : patch.Properties()) changes.push_back({key, nullptr, property});
    return changes;
}

bool IsHolder(const Type& type) {
    return &ReflectionUtility::GetUnderlyingType(type) != &type;
}

void StoreText(const Value& place, const SmartProperty<std::string>& property) {
    const Type& type = place.GetType();
    // Tested on the text before any parsing, so a text field is reset too instead of receiving the
    // word.
    if (engine::EqualsIgnoreCase(property.Value(), "null")) return place.Reset();
    const ParsedScalar parsed = TryParseValueType(type, property.Value(), JsonProperty::KindOf(property));
    if (parsed.succeeded || parsed.value) return place.Assign(parsed.Require());
    // Text that yields no value clears the place; the old value is not kept.
    place.Reset();
}

// A place that is new, or that holds none, is read from the tree; any other is updated.
void Apply(const Value& place, const Change& change, bool isNew = false) {
    try {
        if (!change.tree) return StoreText(place, *change.property);
        const Value object = IsHolder(place.GetType()) ? place.Target() : place;
        // A std::any is replaced as well, even when it holds something.
        if (object && !isNew && !object.As<std::any>()) return UpdateContents(object, *change.tree);
        place.Assign(JsonDeserializer::DeserializeFromPropertyTree(place.GetType(), change.tree));
    } catch (const std::exception& error) {
        Log::ErrorFormat("Could not apply the patch of `{0}`: {1}", change.key, error);
    }
}

const engine::Field* FindField(const Type& type, std::string_view key) {
    // A field's own name wins over another field's alias with the same text.
    if (const engine::Field* field = type.FindField(key)) return field;
    for (const engine::Field& field : type.Fields()) {
        const auto* alias = field.attributes.Find<SerializeToJsonAsAttribute>();
        if (alias && alias->Alias == key) return &field;
    }
    return nullptr;
}

void UpdateContentsOfComplexObject(const Value& object, const PropertyTree& patch) {
    if (patch.ContainsPropertyKey(JsonSerializer::EncodedTypeKey)) return;
    for (const Change& change : ChangesOf(patch)) {
        const engine::Field* field = FindField(object.GetType(), change.key);
        if (!field || !field->IsReadable()) {
            Log::ErrorFormat("Could not find field `{0}` for object of type <{1}>", change.key, object.GetType());
            continue;
        }
        const Value place = field->Get(object);
        Apply(place, change);
        // Apply wrote into the place that Get returned; for a property, that has to be handed back
        // through Set to reach the object.
        if (field->IsProperty()) field->Set(object, place);
    }
}

bool UpdateContentsOfArray(const Value& list, const PropertyTree& patch) {
    const std::size_t oldCount = list.Count();
    std::vector<std::pair<std::size_t, Change>> changes;
    for (Change& change : ChangesOf(patch)) {
        const std::optional<int> index = engine::TryParseInt(change.key);
        // With 3 items, index 10003 is still accepted and 10004 is not. A bad index is skipped,
        // and the others still apply.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) > oldCount + kMaxListGrowth) {
            Log::ErrorFormat("`{0}` is not a valid index for object of type <{1}>", change.key, list.GetType());
        } else if (static_cast<std::size_t>(*index) >= oldCount && list.GetType().IsFixedLength()) {
            Log::Error("Dynamic expansion of arrays is not supported through reflection. Array will not be updated!");
            // Nothing has been written yet, since all indexes are checked before the loop below.
            // Returning false also keeps UpdateContents from notifying the list.
            return false;
        } else {
            changes.emplace_back(*index, std::move(change));
        }
    }

    for (const auto& [index, change] : changes) {
        const Value item = index < list.Count() ? list.At(index) : list.GetType().Element()->Create();
        // Compared with the old count, not the current one: if index 5 grows a list of 3, item 4
        // may exist when its turn comes but must still be read as new.
        Apply(item, change, index >= oldCount);
        list.SetAt(index, item);
    }
    return true;
}

bool UpdateContentsOfDictionary(const Value& dictionary, const PropertyTree& patch) {
    const Type& keyType = *dictionary.GetType().Key();
    if (!keyType.IsScalar()) {
        Log::ErrorFormat(
            "Can't update contents in dictionary of type <{0}>. The key needs to be a string, enum, or a primitive",
            dictionary.GetType());
        return false;
    }
    const auto entries = dictionary.Entries();
    for (const Change& change : ChangesOf(patch)) {
        const ParsedScalar key = TryParseValueType(keyType, change.key, JsonObjectType::String);
        for (const auto& [ownKey, value] : entries) {
            // Keys are compared as text after the patch's key has been parsed to the key type. A
            // key that does not parse or match changes nothing.
            if (key.succeeded && ownKey.ToText() == key.value.ToText()) Apply(value, change);
        }
    }
    return true;
}

}  // namespace

void UpdateContents(const Value& object, const PropertyTree& patch) {
    const auto* controller = object.As<IExternalUpdateController>();
    // An object that declines updates shields everything inside it too, and gets no notification.
    if (controller && !controller->WantsExternalUpdates()) return;
    // A tree in a node is the store's own subtree, which has been patched already.
    if (IsJsonScalar(object.GetType()) || object.As<PropertyTree>()) return;

    if (object.GetType().Kind() == TypeKind::List) {
        if (!UpdateContentsOfArray(object, patch)) return;
    } else if (object.GetType().Kind() == TypeKind::Map) {
        if (!UpdateContentsOfDictionary(object, patch)) return;
    } else {
        UpdateContentsOfComplexObject(object, patch);
    }
    // Reached after the recursion, so a handler runs when the nested objects have had their turn.
    if (auto* notifier = object.As<IExternalUpdateNotifier>()) notifier->NotifyUpdatedExternally();
}

}  // namespace Velmora::Config
