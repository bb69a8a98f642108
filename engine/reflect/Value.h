#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

// A handle to an instance of a type known only at run time. Copies of the handle share the instance. An operation
// that the type's kind does not have throws.
class Value {
public:
    Value() = default;
    Value(const Type& type, void* data, std::shared_ptr<void> owner = {})
        : type_(&type), data_(data), owner_(std::move(owner)) {}

    // A view of an instance, as its most derived described type.
    template <class T>
    static Value Of(const T& instance) {
        return Value(TypeOf<T>(), const_cast<T*>(&instance)).MostDerived();
    }
    // Shares in the ownership of an instance; none for null.
    template <class T>
    static Value Shared(const std::shared_ptr<T>& instance) {
        const auto owner = std::const_pointer_cast<std::remove_const_t<T>>(instance);
        return owner ? Value(TypeOf<std::remove_const_t<T>>(), owner.get(), owner).MostDerived() : Value();
    }
    // Owns a copy.
    template <class T>
    static Value Holding(T instance) {
        return Shared(std::make_shared<T>(std::move(instance)));
    }

    explicit operator bool() const { return data_ != nullptr; }
    const Type& GetType() const;
    void* Data() const { return data_; }
    const std::shared_ptr<void>& Owner() const { return owner_; }

    // The instance as its own type or a described base; null if it is neither, or none.
    template <class T>
    T* As() const {
        return static_cast<T*>(CastOrNull(TypeOf<T>()));
    }
    template <class T>
    std::shared_ptr<T> Share() const {
        T* instance = As<T>();
        return instance ? std::shared_ptr<T>(owner_, instance) : nullptr;
    }
    // As above, but throws.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Cast(TypeOf<T>()));
    }
    void* Cast(const Type& base) const;

    // Any kind. Assign copies from the same type; a polymorphic class is copied field by field, an event not at all.
    void Assign(const Value& other) const;
    Value Copy() const;
    void Reset() const;
    // For people: "1.5", "True", an enumeration's name, "(1, 2)", a node's name.
    std::string ToText() const;

    // Booleans, characters, numbers and enumerations.
    long long ToInteger() const;
    double ToDouble() const;
    void SetInteger(long long number) const;
    void SetDouble(double number) const;

    // Lists; Count and Clear also serve maps.
    std::size_t Count() const;
    void Clear() const;
    // The item itself; a copy where items have no address (Booleans, sets), so follow a change with SetAt.
    Value At(std::size_t index) const;
    // Grows the list with default items as far as needed.
    void SetAt(std::size_t index, const Value& item) const;
    void Append(const Value& item) const { SetAt(Count(), item); }

    // Maps. Slot adds the key if it is missing.
    std::vector<std::pair<Value, Value>> Entries() const;
    Value Slot(const Value& key) const;

    // Optionals and pointers; none stands for empty. A pointer shares its target, an optional copies it.
    Value Target() const;
    void SetTarget(const Value& target) const;

    // Refs. SetReferent gives false if the object is not of the handle's type.
    Object* Referent() const;
    bool SetReferent(Object* object) const;

    // Events. The listener gets the event's first argument, or none.
    void Listen(detail::EventListener listener) const;

private:
    Value MostDerived() const;
    void* CastOrNull(const Type& base) const { return data_ ? type_->Cast(data_, base) : nullptr; }
    template <class Operation>
    Operation Require(Operation detail::TypeOps::* operation) const;

    const Type* type_ = nullptr;
    void* data_ = nullptr;
    std::shared_ptr<void> owner_;
};

}  // namespace engine
