/*
 * Keeps each registered type in a module, in one overall list and in an index by short name, and
 * Add updates them together. Lookups take the candidates with the right short name from the index
 * and then compare full names. BeginModule chooses where later calls of Add put their types. Only
 * pointers to the types are stored, so the types must outlive the registry.
 */
#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Static.h"

namespace engine {
namespace {

Static<TypeRegistry> current;

// Looks for the last dot before any type arguments: "a.b.C<d.E>" gives "C<d.E>". Without a dot,
// npos + 1 wraps to 0 and the whole name is returned.
std::string_view LastPart(std::string_view name) {
    return name.substr(name.rfind('.', name.find_first_of("<`")) + 1);
}

}  // namespace

TypeRegistry& TypeRegistry::Current() {
    return *current;
}

TypeRegistry& TypeRegistry::BeginModule(std::string_view name) {
    // A known name reopens its module. An unknown one yields the index just past the end, which is
    // where push_back then puts the new module.
    currentModule_ = std::ranges::find(modules_, name, &Module::name) - modules_.begin();
    if (currentModule_ == modules_.size()) modules_.push_back({std::string(name)});
    return *this;
}

TypeRegistry& TypeRegistry::Add(const Type& type) {
    if (modules_.empty()) BeginModule("Main");
    // A type that is already known fails to emplace and stays in its first module.
    if (moduleOf_.emplace(&type, currentModule_).second) {
        modules_[currentModule_].types.push_back(&type);
        types_.push_back(&type);
        byShortName_.emplace(type.Name(), &type);
    }
    return *this;
}

const Type* TypeRegistry::Find(std::string_view fullName) const {
    // Equal keys in a multimap keep their insertion order, so the type registered first is met
    // first.
    for (auto [entry, end] = byShortName_.equal_range(LastPart(fullName)); entry != end; ++entry) {
        if (entry->second->FullName() == fullName) return entry->second;
    }
    return nullptr;
}

const Type* TypeRegistry::FindDerived(const Type& base, std::string_view name) const {
    const Type* found = nullptr;
    for (auto [entry, end] = byShortName_.equal_range(LastPart(name)); entry != end; ++entry) {
        const Type& type = *entry->second;
        // The index ignores namespaces, so a search for "a.C" also meets "b.C", which is rejected
        // here. A plain "C" matches both, and that ends in the exception below if both derive from
        // `base`.
        if (!type.IsA(base) || (type.Name() != name && type.FullName() != name)) continue;
        if (found) {
            throw std::invalid_argument(
                fmt::format("'{}' may mean {} or {}", name, found->FullName(), type.FullName()));
        }
        found = &type;
    }
    return found;
}

// The view points into modules_, so it should not be kept across a BeginModule that may add a
// module.
std::string_view TypeRegistry::ModuleOf(const Type& type) const {
    const auto found = moduleOf_.find(&type);
    return found == moduleOf_.end() ? std::string_view() : modules_[found->second].name;
}

const TypeRegistry::TextReader* TypeRegistry::FindReader(const Type& type) const {
    const auto found = readers_.find(&type);
    return found == readers_.end() ? nullptr : &found->second;
}

const Type* TypeRegistry::FindNodeAttribute(std::string_view field) const {
    const auto found = nodeAttributes_.find(field);
    return found == nodeAttributes_.end() ? nullptr : found->second;
}

}  // namespace engine
