/*
 * Writes the description of one type into the details_ of the Type given to the constructor.
 * Bases, constructors, fields and methods are appended in the order of the calls, and the calls
 * that add a field, property or method hand back its attributes for the caller to fill in.
 * Enumeration members are either listed one by one or read from a compiler's signature text, and a
 * list that already exists wins.
 */
#include "engine/reflect/TypeDescriber.h"

#include <algorithm>
#include <cctype>

namespace engine::detail {

void TypeDescriber::SetName(std::string_view name) {
    type_.details_.name = name;
}

void TypeDescriber::SetAbstract() {
    type_.details_.isAbstract = true;
}

void TypeDescriber::AddAttribute(std::any attribute) {
    type_.details_.ownAttributes.Add(std::move(attribute));
}

void TypeDescriber::AddBase(const Type& base, void* (*cast)(void*)) {
    auto& bases = type_.details_.bases;
    // Order matters: once B is listed and B.IsA(A), adding A changes nothing, because A is reached
    // through B. If A comes first, both are kept.
    if (std::ranges::none_of(bases, [&](const Type::Base& known) { return known.type->IsA(base); })) {
        bases.push_back({&base, cast});
    }
}

void TypeDescriber::AddRequired(const Type& component) {
    type_.details_.required.push_back(&component);
}

void TypeDescriber::AddConstructor(Types parameters, void* (*create)(void* const*)) {
    type_.details_.constructors.push_back({parameters, create});
}

Attributes& TypeDescriber::AddField(std::string_view name, const Type& type, std::ptrdiff_t offset) {
    Field& field = type_.details_.fields.emplace_back();
    field.name = name;
    field.type = &type;
    field.owner = &type_;
    field.offset_ = offset;
    return field.attributes;
}

Attributes& TypeDescriber::AddProperty(std::string_view name, const Type& type, Callable getter, Getter get,
                                       Callable setter, Setter set) {
    // A property has no place inside the instance, so it passes -1 for the offset and carries
    // accessors instead.
    AddField(name, type, -1);
    // AddField returns only the attributes, so the field it has just appended is fetched again
    // from the end.
    Field& field = type_.details_.fields.back();
    field.getter_ = getter;
    field.get_ = get;
    field.setter_ = setter;
    field.set_ = set;
    return field.attributes;
}

Attributes& TypeDescriber::AddMethod(std::string_view name, Types parameters, bool returnsNothing, bool isRoutine,
                                     Callable function, Invoker invoke) {
    Method& method = type_.details_.methods.emplace_back();
    method.name = name;
    method.owner = &type_;
    method.parameters = parameters;
    method.returnsNothing = returnsNothing;
    method.isRoutine = isRoutine;
    method.function_ = function;
    method.invoke_ = invoke;
    return method.attributes;
}

void TypeDescriber::AddEnumMember(std::string_view name, long long number) {
    type_.details_.enumMembers.push_back({std::string(name), number});
}

// The signature ends like "= <(ns::E)-1, ns::E::A, ns::E::B, (ns::E)2>]": a number without a member shows as a cast.
void TypeDescriber::ReadEnumMembers(std::string_view signature, long long first) {
    if (!type_.details_.enumMembers.empty()) return;
    // Drops everything up to and including "= <"; the next line drops the closing ">]", which
    // leaves only the comma-separated values.
    signature.remove_prefix(signature.find("= ") + 3);
    signature.remove_suffix(2);

    long long number = first;
    int depth = 0;
    std::size_t word = 0;
    // Runs one step past the end, where a made-up comma closes the last entry like the others.
    for (std::size_t i = 0; i <= signature.size(); ++i) {
        const char c = i < signature.size() ? signature[i] : ',';
        // Commas inside parentheses or template arguments do not separate values, so they count
        // only at depth 0.
        if (c == '(' || c == '<') ++depth;
        if (c == ')' || c == '>') --depth;
        if (c == ',' && depth == 0) {
            // `word` is where the last identifier began: at "A" in "ns::E::A", but at the "1" in
            // "(ns::E)-1", which is a digit and so adds no member. The number moves on either way:
            // with first = -1, the signature above gives A = 0 and B = 1.
            if (word < i && !std::isdigit(signature[word])) AddEnumMember(signature.substr(word, i - word), number);
            ++number;
        }
        // Must follow the comma check, since the comma itself moves `word` past the entry that has
        // just ended.
        if (!std::isalnum(c) && c != '_') word = i + 1;
    }
}

}  // namespace engine::detail
