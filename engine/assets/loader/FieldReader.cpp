/*
 * Reads XML elements and attributes into described values by their type. Structures are read field
 * by field, lists and maps item by item, and each path comes down to ReadText, which deals itself
 * with references, events and templates and leaves other texts to the general reader. The reader
 * serves components, with a node from which names are sought and calls are wired, and also assets,
 * which have no node. Apply adds a shortcut for settings used on many instances, by keeping the
 * value of a constant text.
 */
#include "engine/assets/loader/FieldReader.h"

#include <fmt/format.h>

#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/loader/Calls.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/TextValues.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {
namespace {

bool HasReader(const Type& type) {
    return TypeRegistry::Current().FindReader(type) != nullptr;
}

// Whether a text of this type can be read once and its value copied to every instance.
bool IsConstant(const Type& type) {
    // References to nodes and events depend on the instance they are read for, and a pointer has
    // an object of its own, so these are read each time. Other containers are as constant as their
    // elements.
    if (type.Kind() == TypeKind::Class) return type.Ops().copy && type.IsCreatable();
    if (type.IsScalar() || HasReader(type)) return true;
    if (type.Kind() == TypeKind::Ref) return type.Ops().refersToAssets;
    return type.Kind() != TypeKind::Event && type.Kind() != TypeKind::Pointer && IsConstant(*type.Element());
}

std::string ReferentName(const Value& ref) {
    return TypeName(*ref.GetType().Ops().referentId);
}

// Removes the attribute, and gives its value.
std::optional<std::string> Take(XmlElement& element, std::string_view attribute) {
    const auto found = std::ranges::find(element.attributes, attribute, &XmlElement::Attribute::first);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->second);
    element.attributes.erase(found);
    return value;
}

// An item is called item, or after its class.
XmlElement AsItem(XmlElement item, const Type& type) {
    if (item.tag == "item" || item.tag == type.Name()) return item;
    if (type.Kind() != TypeKind::Pointer) item.place.Fail(fmt::format("expected <item>, not <{}>", item.tag));
    // In a list of pointers, <Sword damage="3"/> becomes an item with type="Sword". It goes first,
    // so that Take finds it before a written type.
    item.attributes.insert(item.attributes.begin(), {"type", item.tag});
    return item;
}

}  // namespace

// The node itself is tried first, then its components in order, and the first that the reference
// accepts is taken.
void ReferToNode(const Value& ref, Node& node) {
    if (ref.SetReferent(&node)) return;
    for (const auto& component : node.ComponentSpan()) {
        if (ref.SetReferent(component.get())) return;
    }
    throw std::invalid_argument(fmt::format("node '{}' has no {}", node.Name(), ReferentName(ref)));
}

void FieldReader::Apply(const Value& object, const Setting& setting) const {
    const Field& field = *setting.field;
    const XmlElement& source = setting.source;
    if (!setting.constant && (!source.IsOnlyText() || !IsConstant(*field.type)))
        return ReadField(object, field, source);

    source.place.Blame(field.name, [&] {
        if (!setting.constant) {
            const Value value = field.type->Create();
            Read(value, source);
            // Stored only after the read has succeeded, so a text that throws is read again for
            // the next instance. Later instances skip the reading.
            setting.constant = value;
        }
        field.Set(object, setting.constant);
    });
}

void FieldReader::ReadFields(const Value& object, const XmlElement& element) const {
    const auto read = [&](const XmlElement& source) {
        const Field* field = object.GetType().FindField(source.tag);
        if (!field) source.place.Fail(fmt::format("{} has no field '{}'", object.GetType().Name(), source.tag));
        ReadField(object, *field, source);
    };
    // Attributes and child elements are two ways to write the same fields. Children are read last,
    // so they go over an attribute of the same field.
    element.RefuseText();
    for (const auto& attribute : element.attributes) read(element.AsElement(attribute));
    for (const XmlElement& child : element.children) read(child);
}

void FieldReader::ReadField(const Value& object, const Field& field, const XmlElement& source) const {
    source.place.Blame(field.name, [&] {
        // Reading starts from the present value, so a structure that is given only some of its
        // fields keeps the rest. A field that cannot be read starts from a new value. A property
        // must be set afterwards, as the value read into is not the object's own storage.
        const Value value = field.IsReadable() ? field.Get(object) : field.type->Create();
        Read(value, source);
        if (field.IsProperty()) field.Set(object, value);
    });
}

void FieldReader::Read(const Value& into, const XmlElement& source) const {
    const Type& type = into.GetType();
    const bool isStructure = type.Kind() == TypeKind::Pointer || !type.Fields().empty();
    // An empty element of a structure or pointer without a reader goes on to the switch: the
    // structure keeps its fields, and the pointer gets a new object.
    if (source.IsOnlyText() && (!source.text.empty() || !isStructure || HasReader(type))) {
        return ReadText(into, source.text, source.place);
    }

    switch (type.Kind()) {
        case TypeKind::Class: return ReadFields(into, source);
        case TypeKind::List: return ReadItems(into, source);
        case TypeKind::Map: return ReadEntries(into, source);
        case TypeKind::Pointer: return ReadPointer(into, source);
        case TypeKind::Optional:
            // An optional that already holds something is read into, not replaced.
            if (!into.Target()) into.SetTarget(type.Element()->Create());
            return Read(into.Target(), source);
        default: source.place.Fail(fmt::format("<{}> takes only text", source.tag));
    }
}

void FieldReader::ReadItems(const Value& list, const XmlElement& source) const {
    if (!source.attributes.empty()) source.place.Fail(fmt::format("the list <{}> takes only items", source.tag));
    source.RefuseText();
    // A fixed-length list keeps the items beyond those given: two items for a length of three
    // leave the third as it was.
    if (!list.GetType().IsFixedLength()) list.Clear();
    const Type& element = *list.GetType().Element();
    for (std::size_t index = 0; const XmlElement& child : source.children) {
        const Value item = element.Create();
        child.place.Blame(child.tag, [&] { Read(item, AsItem(child, element)); });
        list.SetAt(index++, item);
    }
}

// An entry is written as an attribute, apple="3", or as a child, <item key="apple">3</item>. Both
// replace the map's former content.
void FieldReader::ReadEntries(const Value& map, const XmlElement& source) const {
    const auto read = [&](std::string_view keyText, const XmlElement& value) {
        value.place.Blame(keyText, [&] {
            const Value key = map.GetType().Key()->Create();
            ReadText(key, keyText, value.place);
            Read(map.Slot(key), value);
        });
    };
    source.RefuseText();
    map.Clear();
    for (const auto& attribute : source.attributes) read(attribute.first, source.AsElement(attribute));
    for (const XmlElement& child : source.children) {
        XmlElement item = AsItem(child, *map.GetType().Element());
        // The key leaves the copy, or it would be read as a field of the value. The child still
        // has it for the next line.
        Take(item, "key");
        read(child.Require("key"), item);
    }
}

void FieldReader::ReadPointer(const Value& pointer, XmlElement source) const {
    const Type& base = *pointer.GetType().Element();
    const Type* type = &base;
    if (base.IsPolymorphic()) {
        const auto name = Take(source, "type");
        // Without a type attribute, or with the base's own name, the object is of the base type.
        if (name && *name != base.Name()) type = TypeRegistry::Current().FindDerived(base, *name);
        if (!type) source.place.Fail(fmt::format("there is no {} called '{}'", base.Name(), *name));
    }
    const Value target = type->Create();
    if (!source.IsOnlyText() || !source.text.empty()) Read(target, source);
    // Set last, so a failed read leaves the old target in place.
    pointer.SetTarget(target);
}

void FieldReader::ReadText(const Value& into, std::string_view text, const Place& place) const {
    const Type& type = into.GetType();
    if (!HasReader(type)) {
        if (type.Kind() == TypeKind::Ref) return ReadReference(into, text, place);
        if (type.Kind() == TypeKind::List && type.Element()->Kind() == TypeKind::Ref && !HasReader(*type.Element())) {
            return ReadReferences(into, text, place);
        }
        if (type.Kind() == TypeKind::Event) {
            if (!node_) throw std::invalid_argument("only a component can make calls");
            return WireCalls(into, text, place, *finder_, *node_);
        }
        if (auto* handle = into.As<Template>()) {
            *handle = text.empty() ? Template() : Template::Load(place.Resolve(text));
            return;
        }
    }
    // The general reader hands each item back to this function, so a list of templates still
    // resolves its items against the place.
    engine::ReadText(into, text,
                     [&](const Value& item, std::string_view itemText) { ReadText(item, itemText, place); });
}

// A text with '#', or read without a node, means an asset even if the reference is not of an asset
// type. Otherwise "Panel/Title:Label" is the Label component on the node Panel/Title, and a plain
// path is the node or its first fitting component.
void FieldReader::ReadReference(const Value& ref, std::string_view text, const Place& place) const {
    if (text.empty() || text == "none") {
        ref.SetReferent(nullptr);
    } else if (ref.GetType().Ops().refersToAssets || !node_ || text.find('#') != text.npos) {
        if (!ref.SetReferent(Resources::Load<Asset>(place.Resolve(text)).Get())) {
            throw std::invalid_argument(fmt::format("'{}' is not a {}", text, ReferentName(ref)));
        }
    } else if (const std::size_t colon = text.find(':'); colon != text.npos) {
        const Type* type = TypeRegistry::Current().FindDerived(TypeOf<Component>(), text.substr(colon + 1));
        Component* component = type ? FindComponentOn(RequireNode(text.substr(0, colon)), *type) : nullptr;
        if (!component || !ref.SetReferent(component)) {
            throw std::invalid_argument(fmt::format("'{}' is not a {}", text, ReferentName(ref)));
        }
    } else {
        ReferToNode(ref, RequireNode(text));
    }
}

void FieldReader::ReadReferences(const Value& list, std::string_view text, const Place& place) const {
    if (!list.GetType().IsFixedLength()) list.Clear();
    const Value ref = list.GetType().Element()->Create();
    std::size_t count = 0;
    for (std::string_view item : SplitItems(text)) {
        if (item.ends_with("/*")) {
            for (const auto& child : RequireNode(item.substr(0, item.size() - 2)).ChildSpan()) {
                ReferToNode(ref, *child);
                list.SetAt(count++, ref);
            }
        } else if (ref.GetType().Ops().refersToAssets && item != "none" && item.find('#') == item.npos) {
            const std::size_t before = count;
            for (const Ref<Asset>& asset : Resources::LoadAll<Asset>(item)) {
                // A file or folder may hold assets of other types. These are passed over, and it
                // is a mistake only if none fits.
                if (ref.SetReferent(asset.Get())) list.SetAt(count++, ref);
            }
            if (count == before)
                throw std::invalid_argument(fmt::format("there is no {} in '{}'", ReferentName(ref), item));
        } else {
            ReadReference(ref, item, place);
            list.SetAt(count++, ref);
        }
    }
}

Node& FieldReader::RequireNode(std::string_view path) const {
    // Without a node, as for assets, no path can be found, and finder_ is not touched.
    if (Node* node = node_ ? finder_->FindNode(*node_, path) : nullptr) return *node;
    throw std::invalid_argument(fmt::format("there is no node '{}'", path));
}

}  // namespace engine::detail
