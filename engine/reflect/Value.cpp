/*
 * Carries out the operations of Value by fetching a function from the type's TypeOps table and
 * calling it on the raw data. Cast first converts a given value to the type that the function
 * expects, and throws if it cannot. Copying is recursive: Assign takes containers and classes
 * apart, and SetAt, Slot and SetTarget lead back to Assign for the parts. Views of items, entries
 * and slots carry the owner_ of their container, so they keep it alive if it has one.
 */
#include "engine/reflect/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Reads the raw bits as unsigned and widens them by the type's own signedness: the byte 0xFF gives
// -1 if signed and 255 if not.
template <class Signed>
long long ReadInteger(const void* data, bool isSigned) {
    std::make_unsigned_t<Signed> bits;
    std::memcpy(&bits, data, sizeof bits);
    return isSigned ? static_cast<long long>(static_cast<Signed>(bits)) : static_cast<long long>(bits);
}

// Keeps only the low bits, so 300 written to one byte becomes 44. Signedness does not matter here,
// since the bits are the same and ReadInteger interprets them.
template <class Signed>
void WriteInteger(void* data, long long number) {
    const auto bits = static_cast<Signed>(number);
    std::memcpy(data, &bits, sizeof bits);
}

void RequireNumeric(const Type& type) {
    if (!type.IsScalar() || type.Kind() == TypeKind::String)
        throw std::logic_error(type.FullName() + " is not a number");
}

// A dynamic_cast of null gives null, so a null object passes all three tests and ends as "null".
std::string NameOf(Object* object) {
    if (const auto* node = dynamic_cast<Node*>(object)) return node->Name();
    if (const auto* component = dynamic_cast<Component*>(object)) return component->Description();
    if (const auto* asset = dynamic_cast<Asset*>(object)) return asset->Name();
    return object ? "object" : "null";
}

std::string ClassText(const Value& value) {
    if (const auto* v = value.As<Vec2>()) return fmt::format("({}, {})", v->x, v->y);
    if (const auto* v = value.As<Vec3>()) return fmt::format("({}, {}, {})", v->x, v->y, v->z);
    if (const auto* v = value.As<Vec4>()) return fmt::format("({}, {}, {}, {})", v->x, v->y, v->z, v->w);
    if (const auto* c = value.As<Color>())
        return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c->r, c->g, c->b, c->a);
    return value.GetType().FullName();
}

}  // namespace

void detail::StartNamedRoutine(Component& owner, std::string_view name, Routine&& routine) {
    owner.StartRoutine(std::move(routine), std::string(name));
}

// GetType comes first, so a value without data throws before the table is read.
template <class Operation>
Operation Value::Require(Operation detail::TypeOps::* operation) const {
    if (Operation found = GetType().Ops().*operation) return found;
    throw std::logic_error(type_->FullName() + " does not support this operation");
}

const Type& Value::GetType() const {
    if (!data_) throw std::logic_error("The value is none");
    return *type_;
}

Value Value::MostDerived() const {
    if (!type_->Ops().mostDerived) return *this;
    // The table reports the actual class together with the start of the whole object, and the new
    // view must use both. The registered type is looked up only if the class differs from type_.
    const std::type_info* id = nullptr;
    void* whole = type_->Ops().mostDerived(data_, id);
    const Type* actual = *id == type_->Id() ? type_ : Type::Find(*id);
    // If the actual class has no description, or one that does not lead back to this type, the
    // value stays as it is.
    return actual && actual->IsA(*type_) ? Value(*actual, whole, owner_) : *this;
}

void* Value::Cast(const Type& base) const {
    if (void* instance = GetType().Cast(data_, base)) return instance;
    throw std::invalid_argument(fmt::format("{} is not a {}", type_->FullName(), base.FullName()));
}

void Value::Assign(const Value& other) const {
    const Type& type = GetType();
    // Views the source as this value's type, so an instance of a derived class is accepted and
    // only its base part is copied.
    const Value source(type, other.Cast(type));
    // Needed before the cases below: a list or map assigned to itself would be cleared before it
    // is read.
    if (source.data_ == data_) return;
    if (type.Ops().copy) return type.Ops().copy(data_, source.data_);

    switch (type.Kind()) {
        case TypeKind::List:
            // A cleared list grows again item by item through SetAt, while a fixed-length one is
            // overwritten in place.
            if (!type.IsFixedLength()) Clear();
            for (std::size_t i = 0; i < source.Count(); ++i) SetAt(i, source.At(i));
            break;
        case TypeKind::Map:
            Clear();
            for (const auto& [key, value] : source.Entries()) Slot(key).Assign(value);
            break;
        // Only optionals arrive here, as pointers have a copy function. SetTarget copies the
        // content, or clears if the source is empty.
        case TypeKind::Optional: SetTarget(source.Target()); break;
        case TypeKind::Event: break;
        case TypeKind::Class:
            // What no field describes, or what cannot be read, keeps its old value in the target.
            for (const Field& field : type.Fields()) {
                if (field.IsReadable()) field.Set(*this, field.Get(source));
            }
            break;
        // What is left are Booleans, characters, numbers and enumerations, whose bytes are their
        // whole value.
        default: std::memcpy(data_, source.data_, type.Size());
    }
}

// Starts from a default instance and assigns to it, so parts that Assign leaves out, such as
// events, have their default state in the copy.
Value Value::Copy() const {
    const Value copy = GetType().Create();
    copy.Assign(*this);
    return copy;
}

void Value::Reset() const {
    Assign(GetType().Create());
}

std::string Value::ToText() const {
    if (!data_) return "null";
    switch (type_->Kind()) {
        case TypeKind::Bool: return ToInteger() ? "True" : "False";
        case TypeKind::Char: return std::string(1, static_cast<char>(ToInteger()));
        // A float is formatted as a float, because 0.1f widened to double would print as
        // 0.10000000149011612.
        case TypeKind::Float: return As<float>() ? fmt::to_string(Get<float>()) : fmt::to_string(ToDouble());
        case TypeKind::String: return Get<std::string>();
        case TypeKind::Enum:
            for (const auto& member : type_->EnumMembers()) {
                // The first member with the number gives the name. A number without a member falls
                // through and prints as digits.
                if (member.number == ToInteger()) return member.name;
            }
            [[fallthrough]];
        case TypeKind::Integer:
            // ToInteger returns large unsigned 64-bit numbers as negative ones; the cast back
            // restores them, so -1 prints as 18446744073709551615.
            return type_->IsSigned() ? fmt::to_string(ToInteger())
                                     : fmt::to_string(static_cast<std::uint64_t>(ToInteger()));
        case TypeKind::List:
        case TypeKind::Map: return fmt::format("{} ({})", type_->Name(), Count());
        case TypeKind::Optional:
        case TypeKind::Pointer: return Target().ToText();
        case TypeKind::Ref: return NameOf(Referent());
        default: return ClassText(*this);
    }
}

long long Value::ToInteger() const {
    RequireNumeric(GetType());
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. The rounding then only converts a number
    // that is already whole.
    if (type_->Kind() == TypeKind::Float) return std::llround(std::trunc(ToDouble()));
    const bool isSigned = type_->IsSigned();
    switch (type_->Size()) {
        case 1: return ReadInteger<std::int8_t>(data_, isSigned);
        case 2: return ReadInteger<std::int16_t>(data_, isSigned);
        case 4: return ReadInteger<std::int32_t>(data_, isSigned);
        default: return ReadInteger<std::int64_t>(data_, isSigned);
    }
}

double Value::ToDouble() const {
    // ToInteger calls this only for floats, and this calls ToInteger only for the other kinds, so
    // the two cannot call each other forever. SetInteger and SetDouble share the work in the same
    // way.
    if (GetType().Kind() != TypeKind::Float) return static_cast<double>(ToInteger());
    if (const auto* single = As<float>()) return *single;
    return As<double>() ? Get<double>() : static_cast<double>(Get<long double>());
}

void Value::SetInteger(long long number) const {
    RequireNumeric(GetType());
    if (type_->Kind() == TypeKind::Float) return SetDouble(static_cast<double>(number));
    switch (type_->Size()) {
        // A Boolean must be stored as 0 or 1. Cutting the number to a byte would turn 256 into
        // false and leave 2 as an invalid bool.
        case 1: return WriteInteger<std::int8_t>(data_, type_->Kind() == TypeKind::Bool ? number != 0 : number);
        case 2: return WriteInteger<std::int16_t>(data_, number);
        case 4: return WriteInteger<std::int32_t>(data_, number);
        default: return WriteInteger<std::int64_t>(data_, number);
    }
}

void Value::SetDouble(double number) const {
    if (GetType().Kind() != TypeKind::Float) return SetInteger(std::llround(std::trunc(number)));
    if (auto* single = As<float>()) {
        *single = static_cast<float>(number);
    } else if (auto* wide = As<double>()) {
        *wide = number;
    } else {
        Get<long double>() = number;
    }
}

std::size_t Value::Count() const {
    return Require(&detail::TypeOps::count)(data_);
}

void Value::Clear() const {
    Require (&detail::TypeOps::clear)(data_);
}

Value Value::At(std::size_t index) const {
    if (index >= Count()) throw std::out_of_range(fmt::format("{} has no item {}", type_->FullName(), index));
    const Value item(*type_->Element(), Require(&detail::TypeOps::at)(data_, index), owner_);
    // Without addressable items, the address may be a shared constant or a set's key, so the
    // caller gets a copy that it can change freely.
    return type_->Ops().hasAddressableItems ? item : item.Copy();
}

void Value::SetAt(std::size_t index, const Value& item) const {
    const auto put = Require(&detail::TypeOps::put);
    const Type& element = *type_->Element();
    // An existing item is assigned in place, so its address stays the same and views of it see the
    // new content.
    if (index < Count() && type_->Ops().hasAddressableItems) return At(index).Assign(item);
    if (index >= Count() && type_->IsFixedLength()) {
        throw std::out_of_range(fmt::format("{} holds only {} items", type_->FullName(), Count()));
    }

    // Copied before the list grows, because `item` may lie in this same list and move with it. The
    // copy also gives `put` something to move from without emptying the caller's value.
    const Value copy = Value(element, item.Cast(element)).Copy();
    // Fills the gap with defaults: setting item 4 of a list of two first puts defaults at 2 and 3.
    // Each temporary lives until its `put` is done.
    for (std::size_t i = Count(); i < index; ++i) put(data_, i, element.Create().data_);
    put(data_, index, copy.data_);
}

std::vector<std::pair<Value, Value>> Value::Entries() const {
    using Addresses = std::vector<std::pair<void*, void*>>;
    // The visitor is a plain function pointer and cannot capture anything, so it only collects
    // addresses through the context pointer. The types and the owner are added in a second pass.
    Addresses addresses;
    Require (&detail::TypeOps::visit)(data_, &addresses, [](void* found, void* key, void* value) {
        static_cast<Addresses*>(found)->emplace_back(key, value);
    });
    std::vector<std::pair<Value, Value>> entries;
    for (const auto& [key, value] : addresses) {
        entries.emplace_back(Value(*type_->Key(), key, owner_), Value(*type_->Element(), value, owner_));
    }
    return entries;
}

Value Value::Slot(const Value& key) const {
    // Only maps have a key type. Asking for it turns away optionals, which have a slot function
    // too.
    Require(&detail::TypeOps::key);
    return {*type_->Element(), type_->Ops().slot(data_, key.Cast(*type_->Key())), owner_};
}

Value Value::Target() const {
    if (GetType().Kind() == TypeKind::Optional) return {*type_->Element(), type_->Ops().at(data_, 0), owner_};
    const std::shared_ptr<void> target = Require(&detail::TypeOps::share)(data_);
    // The result holds the target's own ownership, so it stays valid even if this pointer is
    // changed later. It shows the target as its actual class.
    return target ? Value(*type_->Element(), target.get(), target).MostDerived() : Value();
}

void Value::SetTarget(const Value& target) const {
    if (GetType().Kind() != TypeKind::Optional) {
        const auto point = Require(&detail::TypeOps::point);
        // An empty target passes a null address and no owner, which resets the pointer. A target
        // that is a mere view has no owner either, so the pointer then does not keep it alive.
        point(data_, target.owner_, target ? target.Cast(*type_->Element()) : nullptr);
    } else if (!target) {
        Clear();
    } else if (target.data_ != Target().data_) {
        // Slot destroys the old content before the assignment reads the target. That is why an
        // optional that is given its own content is left alone by the test above.
        Value(*type_->Element(), type_->Ops().slot(data_, nullptr)).Assign(target);
    }
}

Object* Value::Referent() const {
    return Require(&detail::TypeOps::referent)(data_);
}

bool Value::SetReferent(Object* object) const {
    return Require(&detail::TypeOps::refer)(data_, object);
}

void Value::Listen(detail::EventListener listener) const {
    Require (&detail::TypeOps::listen)(data_, std::move(listener));
}

}  // namespace engine
