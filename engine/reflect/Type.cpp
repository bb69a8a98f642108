/*
 * Keeps the registry of type descriptions and answers from them: names, bases, members, casts and
 * new instances. Constructing a Type only enters it in the registry; the first call that needs its
 * description runs the describe function and then merges in what the bases have. Lookups, casts
 * and the choice of constructor read that finished description. Field and method access first
 * casts the object to the declaring class, because an inherited member works on the base's
 * address.
 */
#include "engine/reflect/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Value.h"

namespace engine {
namespace {

// Like the descriptions themselves, this is a fact about the program rather than state, so it is never reset.
struct KnownTypes {
    std::mutex mutex;
    std::unordered_map<std::type_index, const Type*> byId;
};

// A local static is built on first use, so a Type constructed during static initialization already
// finds the registry ready.
KnownTypes& Known() {
    static KnownTypes known;
    return known;
}

std::string DefaultName(const Type& type) {
    switch (type.Kind()) {
        case TypeKind::String: return "string";
        case TypeKind::List:
            return fmt::format(fmt::runtime(type.IsFixedLength() ? "{}[]" : "List<{}>"), type.Element()->FullName());
        case TypeKind::Map: return fmt::format("Map<{},{}>", type.Key()->FullName(), type.Element()->FullName());
        case TypeKind::Optional: return type.Element()->FullName() + "?";
        case TypeKind::Pointer: return type.Element()->FullName() + "*";
        default: break;
    }
    // The anonymous part goes first, because its pattern contains the "::" that the outer call
    // turns into dots.
    return Replace(Replace(TypeName(type.Id()), "(anonymous namespace)::", ""), "::", ".");
}

// Expects at least as many arguments as parameters; both callers check this first.
std::vector<void*> ArgumentAddresses(std::span<const Type* const> parameters, std::span<const Value> arguments) {
    std::vector<void*> addresses;
    for (std::size_t i = 0; i < parameters.size(); ++i) addresses.push_back(arguments[i].Cast(*parameters[i]));
    return addresses;
}

// An interface that is reached along two paths gives its members once.
template <class Member>
void InheritMembers(std::vector<Member>& members, const std::vector<Member>& inherited) {
    // Counted before the loop, so that only owners present beforehand block a member. Otherwise
    // the first of two fields from one base would keep out the second.
    const std::size_t known = members.size();
    for (const Member& member : inherited) {
        const auto sameOwner = [&](const Member& other) { return other.owner == member.owner; };
        if (std::none_of(members.begin(), members.begin() + known, sameOwner)) members.push_back(member);
    }
}

}  // namespace

bool Attributes::Has(const std::type_info& type) const {
    return std::ranges::any_of(items_, [&](const std::any& item) { return item.type() == type; });
}

// A plain field's value points into the object and shares its owner; a property's is a new
// instance that the getter fills.
Value Field::Get(const Value& object) const {
    void* self = object.Cast(*owner);
    if (!IsProperty()) return {*type, static_cast<std::byte*>(self) + offset_, object.Owner()};
    if (!get_) throw std::logic_error(fmt::format("{}.{} can only be written", owner->Name(), name));
    Value result = type->Create();
    get_(getter_, self, result.Data());
    return result;
}

void Field::Set(const Value& object, const Value& value) const {
    if (IsProperty()) {
        set_(setter_, object.Cast(*owner), value.Cast(*type));
    } else {
        Get(object).Assign(value);
    }
}

void Method::Invoke(const Value& object, std::span<const Value> arguments) const {
    if (arguments.size() != parameters.size()) {
        throw std::invalid_argument(fmt::format("{}.{} takes {} arguments", owner->Name(), name, parameters.size()));
    }
    invoke_(*this, function_, object.Cast(*owner), ArgumentAddresses(parameters, arguments).data());
}

void Method::Invoke(const Value& object) const {
    Invoke(object, {});
}

// The registry keeps this address for good, so a Type must neither move nor die; TypeOf holds each
// in a static.
Type::Type(const detail::TypeOps& ops) : ops_(ops) {
    const std::lock_guard lock(Known().mutex);
    Known().byId.emplace(*ops.id, this);
}

const Type* Type::Find(const std::type_info& id) {
    const std::lock_guard lock(Known().mutex);
    const auto found = Known().byId.find(id);
    return found == Known().byId.end() ? nullptr : found->second;
}

const Type::Description& Type::Details() const {
    // Concurrent first callers wait here until the description is complete. Describing a type must
    // not ask for its own Details, which would wait on itself.
    std::call_once(described_, [this] { const_cast<Type*>(this)->Describe(); });
    return details_;
}

void Type::Describe() {
    ops_.describe(*this);
    if (details_.name.empty()) details_.name = DefaultName(*this);
    // Copied before the bases are merged, so ownAttributes stays free of inherited ones.
    details_.allAttributes = details_.ownAttributes;
    for (const Base& base : details_.bases) Inherit(base.type->Details());
}

// The base's description is already merged with its own bases, so one level of calls brings in all
// ancestors.
void Type::Inherit(const Description& base) {
    InheritMembers(details_.fields, base.fields);
    InheritMembers(details_.methods, base.methods);
    details_.required.insert(details_.required.end(), base.required.begin(), base.required.end());
    for (const std::any& attribute : base.allAttributes.Items()) details_.allAttributes.Add(attribute);
}

std::string_view Type::Name() const {
    const std::string_view name = FullName();
    // Searches back from the first bracket, so dots in template arguments don't count:
    // "a.List<b.C>" gives "List<b.C>". Without a dot, npos + 1 is 0 and the whole name remains.
    return name.substr(name.rfind('.', name.find_first_of("<`")) + 1);
}

bool Type::IsInterface() const {
    const std::string_view name = Name();
    return IsAbstract() && name.size() > 2 && name[0] == 'I' && std::isupper(name[1]);
}

std::vector<const Type*> Type::Bases() const {
    std::vector<const Type*> bases;
    for (const Base& base : Details().bases) bases.push_back(base.type);
    return bases;
}

bool Type::IsA(const Type& base) const {
    return this == &base || std::ranges::any_of(Details().bases, [&](const Base& own) { return own.type->IsA(base); });
}

// Goes up depth first, adjusting the address at each step, since a base may lie at an offset
// within the object. The first path that reaches the base wins.
void* Type::Cast(void* instance, const Type& base) const {
    if (this == &base) return instance;
    for (const Base& own : Details().bases) {
        if (void* found = own.type->Cast(own.cast(instance), base)) return found;
    }
    return nullptr;
}

const Field* Type::FindField(std::string_view name) const {
    // Own fields come before inherited ones, so a derived field hides a base's field of the same
    // name.
    const auto found = std::ranges::find(Fields(), name, &Field::name);
    return found == Fields().end() ? nullptr : &*found;
}

const Method* Type::FindMethod(std::string_view name, std::size_t parameterCount) const {
    for (const Method& method : Methods()) {
        if (method.name == name && method.parameters.size() == parameterCount) return &method;
    }
    return nullptr;
}

Value Type::Adopt(void* instance) const {
    // Ownership passes to the shared pointer, which ends with the type's destroy function unless
    // the type has its own way to adopt.
    return {*this, instance, ops_.adopt ? ops_.adopt(instance) : std::shared_ptr<void>(instance, ops_.destroy)};
}

Value Type::Create() const {
    if (!IsCreatable()) throw std::invalid_argument(fmt::format("{} cannot be created without arguments", FullName()));
    return Adopt(ops_.create());
}

Value Type::Create(std::span<const Value> arguments) const {
    if (arguments.empty()) return Create();
    const auto fits = [](const Value& argument, const Type* parameter) {
        return argument && argument.GetType().IsA(*parameter);
    };
    for (const Constructor& constructor : Details().constructors) {
        // The first fitting constructor in order of description wins, not the closest: one taking
        // a base, if listed earlier, also gets a derived argument. The counts must match too.
        if (std::ranges::equal(arguments, constructor.parameters, fits)) {
            return Adopt(constructor.create(ArgumentAddresses(constructor.parameters, arguments).data()));
        }
    }
    throw std::invalid_argument(fmt::format("{} has no constructor for these arguments", FullName()));
}

std::unique_ptr<Object> Type::CreateObject() const {
    // Both checks come before create, so a refusal leaves no instance behind.
    if (!IsCreatable() || !ops_.toObject) throw std::invalid_argument(fmt::format("{} cannot be created", FullName()));
    return std::unique_ptr<Object>(ops_.toObject(ops_.create()));
}

}  // namespace engine
