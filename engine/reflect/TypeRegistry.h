#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

// The types that can be found by name, in the order of their registration, and the ways to read values from text.
class TypeRegistry {
public:
    struct Module {
        std::string name;
        std::vector<const Type*> types;
    };
    using TextReader = std::function<void(const Value& into, std::string_view text)>;

    // The one that files and discovery use. It starts empty; see RegisterTypes.
    static TypeRegistry& Current();

    // Registration. Types belong to the module begun last; adding one twice changes nothing.
    TypeRegistry& BeginModule(std::string_view name);
    template <class... T>
    TypeRegistry& Add() {
        (Add(TypeOf<T>()), ...);
        return *this;
    }
    TypeRegistry& Add(const Type& type);

    // Says how a T is read from a file's text, in place of any earlier or built-in way. `read` takes a string_view,
    // returns the T and throws to reject the text. A template reads its text once and copies the result.
    //
    //     registry.Reader<Sprite>(&Sprite::Load);
    template <class T, class Read>
    TypeRegistry& Reader(Read read) {
        readers_[&TypeOf<T>()] = [read](const Value& into, std::string_view text) { into.Get<T>() = read(text); };
        return *this;
    }
    // Lets any node in a file carry these fields of a component as attributes; the node gains the component with them.
    template <class C>
    TypeRegistry& NodeAttributes(std::initializer_list<std::string_view> fields) {
        for (std::string_view field : fields) nodeAttributes_[std::string(field)] = &TypeOf<C>();
        return Add<C>();
    }

    // Lookup. Of two types with one full name, the first is found.
    const std::vector<Module>& Modules() const { return modules_; }
    const std::vector<const Type*>& Types() const { return types_; }
    const Type* Find(std::string_view fullName) const;
    // The one type derived from `base` with this short or full name, or null. Throws if there are several.
    const Type* FindDerived(const Type& base, std::string_view name) const;
    // Empty for a type that is not registered.
    std::string_view ModuleOf(const Type& type) const;
    const TextReader* FindReader(const Type& type) const;
    const Type* FindNodeAttribute(std::string_view field) const;

private:
    std::vector<Module> modules_;
    std::size_t currentModule_ = 0;
    std::vector<const Type*> types_;
    std::unordered_map<const Type*, std::size_t> moduleOf_;
    std::multimap<std::string_view, const Type*> byShortName_;
    std::unordered_map<const Type*, TextReader> readers_;
    std::map<std::string, const Type*, std::less<>> nodeAttributes_;
};

}  // namespace engine
