#pragma once

#include <any>
#include <initializer_list>
#include <string_view>

#include "engine/reflect/Type.h"

namespace engine::detail {

// The part of TypeBuilder that does not depend on the described type, and so is compiled only once.
class TypeDescriber {
public:
    explicit TypeDescriber(Type& type) : type_(type) {}

protected:
    using Getter = decltype(Field::get_);
    using Setter = decltype(Field::set_);
    using Invoker = decltype(Method::invoke_);
    using Types = std::initializer_list<const Type*>;

    void SetName(std::string_view name);
    void SetAbstract();
    void AddAttribute(std::any attribute);
    void AddBase(const Type& base, void* (*cast)(void*));
    void AddRequired(const Type& component);
    void AddConstructor(Types parameters, void* (*create)(void* const*));
    Attributes& AddField(std::string_view name, const Type& type, std::ptrdiff_t offset);
    Attributes& AddProperty(std::string_view name, const Type& type, Callable getter, Getter get, Callable setter,
                            Setter set);
    Attributes& AddMethod(std::string_view name, Types parameters, bool returnsNothing, bool isRoutine,
                          Callable function, Invoker invoke);
    void AddEnumMember(std::string_view name, long long number);
    // Unless members were listed: takes them from the compiler's spelling of consecutive values.
    void ReadEnumMembers(std::string_view signature, long long first);

private:
    Type& type_;
};

}  // namespace engine::detail
