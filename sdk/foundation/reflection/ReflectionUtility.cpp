/*
 * Finds types in the engine's registry by stored names, current or former, and creates values of
 * them. Lookups by name go first to a shared cache, which on each call takes in the types
 * registered since, and then to the registry itself, which also reaches ignored modules. Names
 * that still fail are taken apart: the definition is mapped from its former name, and each generic
 * argument is resolved in the same way, up to a fixed depth. Modules to be ignored must be named
 * before the first lookup, because types already taken in are not removed.
 */
#include "sdk/foundation/reflection/ReflectionUtility.h"

#include <map>
#include <mutex>

#include "engine/assets/Asset.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/TypeNames.h"

namespace Velmora::Utility {
namespace {

using engine::Type;
using engine::TypeRegistry;

// Deeper than any real generic type; names come from outside too.
constexpr int kMaxGenericDepth = 8;

// The registered types outside the ignored modules. It takes in types that are registered after its first use.
class TypeCache {
public:
    bool IsLoaded() const { return isLoaded_; }
    bool Ignore(std::string_view module) { return ignored_.ignoredAssemblies.emplace(module).second; }

    // Returns a copy, since the list can grow in a later call once the lock is gone.
    std::vector<const Type*> All() {
        const auto lock = Load();
        return types_;
    }
    const Type* Find(std::string_view fullName) {
        const auto lock = Load();
        const auto found = typeCache_.find(fullName);
        return found == typeCache_.end() ? nullptr : found->second;
    }
    std::optional<std::string> CurrentName(std::string_view formerName) {
        const auto lock = Load();
        const auto found = formerTypeNamesMap_.find(formerName);
        return found == formerTypeNamesMap_.end() ? std::nullopt : std::optional(found->second);
    }
    bool AddFormerName(std::string_view formerName, std::string currentName) {
        // Loading first brings in the names declared by attributes, so that these count as taken
        // too.
        const auto lock = Load();
        return formerTypeNamesMap_.emplace(formerName, std::move(currentName)).second;
    }

private:
    // Brings the cache up to date and hands the held lock to the caller, who must keep it in a
    // local while reading the maps.
    std::unique_lock<std::mutex> Load() {
        std::unique_lock lock(mutex_);
        isLoaded_ = true;
        const TypeRegistry& registry = TypeRegistry::Current();
        // Goes on from where the last call stopped: with 100 types seen and 3 registered since,
        // only entries 100 to 102 are looked at. This relies on the registry adding at the end.
        for (; seen_ < registry.Types().size(); ++seen_) {
            const Type& type = *registry.Types()[seen_];
            if (!ignored_.ignoredAssemblies.contains(registry.ModuleOf(type))) Add(type);
        }
        return lock;
    }

    // A subclass inherits its base's former names, but never takes one from the class that declares it.
    void Add(const Type& type) {
        // Of two types with the same full name the first stays; the second is left out of the
        // list, and its former names are not recorded.
        if (!typeCache_.emplace(type.FullName(), &type).second) return;
        types_.push_back(&type);
        // Runs under the lock, which is not recursive, so nothing called from here may use the
        // cache again.
        const std::string name = ReflectionUtility::GetAssemblyQualifiedName(type);
        // The assignment replaces a claim that a subclass registered earlier has made, while the
        // emplace below gives way to an existing one. The result is thus the same whichever of the
        // two classes is registered first.
        for (const auto* former : type.OwnAttributes().FindAll<FormerlyKnownAsAttribute>())
            formerTypeNamesMap_[former->PreviousName] = name;
        for (const auto* former : type.AllAttributes().FindAll<FormerlyKnownAsAttribute>())
            formerTypeNamesMap_.emplace(former->PreviousName, name);
    }

    std::mutex mutex_;
    // Atomic because IsLoaded reads it without the lock.
    std::atomic<bool> isLoaded_ = false;
    std::size_t seen_ = 0;
    ReflectionUtilityIgnoredAssemblies ignored_;
    std::vector<const Type*> types_;
    std::map<std::string, const Type*, std::less<>> typeCache_;
    std::map<std::string, std::string, std::less<>> formerTypeNamesMap_;
};
engine::Static<TypeCache> cache;

std::vector<const Type*> TypesOfModule(std::string_view name) {
    const auto& modules = TypeRegistry::Current().Modules();
    const auto found = std::ranges::find(modules, name, &TypeRegistry::Module::name);
    return found == modules.end() ? std::vector<const Type*>() : found->types;
}

// In any module, ignored ones too.
const Type* FindRegistered(std::string_view name) {
    // The name is tried as it stands, and only then split, so that the type is sought in the
    // module it names and in no other.
    if (const Type* type = TypeRegistry::Current().Find(name)) return type;
    const QualifiedName qualified(StripQualifiers(name));
    for (const Type* type : TypesOfModule(qualified.module)) {
        if (type->FullName() == qualified.type) return type;
    }
    return nullptr;
}

const Type* Resolve(std::string_view typeName, int depth);

// For a generic type, some of whose arguments have been renamed.
const Type* TryMappingGenericType(std::string_view definition, std::string_view argumentsText, int depth) {
    std::vector<std::string> arguments = ParseGenericArguments(argumentsText);
    if (arguments.empty()) {
        Log::ErrorFormat("Invalid generic arguments format for type '{0}'. Passed arguments string was: '{1}'",
                         definition, argumentsText);
        return nullptr;
    }
    for (std::string& argument : arguments) {
        const Type* type = Resolve(argument, depth + 1);
        if (!type) {
            Log::ErrorFormat("Unknown type '{0}' while resolving generic type.", argument);
            return nullptr;
        }
        // Parsing took the inner brackets off, so they are put back before the arguments are
        // joined.
        argument = "[" + ReflectionUtility::GetAssemblyQualifiedName(*type) + "]";
    }
    const std::string current = engine::Format("`{0}[{1}]", arguments.size(), engine::Join(",", arguments));
    // Unchanged arguments mean that the retry would ask for the same name again, so the search
    // ends here.
    return current == argumentsText ? nullptr : Resolve(CreateGenericTypeName(definition, current), depth + 1);
}

// Looks up the bare definition among the former names, then puts the generic part and the array
// brackets back on. The name must come without version parts, since the map is searched for the
// exact text.
const Type* TryGetFormerType(std::string_view fullTypeName, std::string_view assemblyName, int depth) {
    const bool isArray = fullTypeName.ends_with("[]");
    if (isArray) fullTypeName.remove_suffix(2);
    const std::string_view baseName = StripGenericSpecification(fullTypeName);
    const std::string_view genericPart = fullTypeName.substr(baseName.size());
    // "Old[], Core" is looked up as "Old, Core", and a name without a module as "Old" alone. A
    // former name recorded without its module is therefore not found by a name that has one.
    const std::string key = engine::Concat(baseName, assemblyName.empty() ? "" : ", ", assemblyName);

    const std::optional<std::string> current = cache->CurrentName(key);
    if (current) {
        std::string mapped = genericPart.empty() ? *current : CreateGenericTypeName(*current, genericPart);
        // The brackets belong before the module: "New, Core" becomes "New[], Core". Without a
        // comma, rfind gives npos, and min turns that into the end of the text.
        if (isArray) mapped.insert(std::min(mapped.rfind(','), mapped.size()), "[]");
        if (const Type* type = ReflectionUtility::GetType(mapped)) return type;
    }
    if (genericPart.empty()) return nullptr;
    // Reached when the renamed definition alone was not enough. The arguments go onto the current
    // definition if there is one, else onto the name as given.
    const Type* element = TryMappingGenericType(current.value_or(key), genericPart, depth);
    if (!element || !isArray) return element;
    // The arguments were resolved for the element; the name asked for its array.
    std::string array = ReflectionUtility::GetAssemblyQualifiedName(*element);
    array.insert(std::min(array.rfind(','), array.size()), "[]");
    return ReflectionUtility::GetType(array);
}

// Resolves a name in full, for the caller's type and for each generic argument. Depth grows by one
// for an argument and for a retry with mapped arguments, so names nested too deeply end in null
// instead of endless recursion.
const Type* Resolve(std::string_view typeName, int depth) {
    if (typeName.empty() || depth > kMaxGenericDepth) return nullptr;
    const std::string stripped = StripQualifiers(typeName);
    // A type that bears the name today wins over one that bore it formerly.
    if (const Type* type = ReflectionUtility::GetType(stripped)) return type;
    // No module follows the argument list here, so a split at the last comma would cut into it:
    // "Pair`2[[A, ModA],[B, ModB]]" would give "ModB]]" as the module.
    if (stripped.ends_with("]]")) {
        Exceptions::Throw(
            Exception(engine::Format("Invalid type name exception for type '{0}'. Generic types names are required to "
                                     "have assembly name specified",
                                     typeName)));
        return nullptr;
    }
    const QualifiedName name(stripped);
    return TryGetFormerType(name.type, name.module, depth);
}

}  // namespace

const Type* ReflectionUtility::GetType(std::string_view fullName) {
    // The cache is keyed by full name without the module, so a name that carries one is answered
    // by FindRegistered.
    const Type* cached = cache->Find(fullName);
    return cached ? cached : FindRegistered(fullName);
}

const Type* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view typeName) {
    return Resolve(typeName, 0);
}

std::string ReflectionUtility::GetAssemblyQualifiedName(const Type& type) {
    const std::string_view module = TypeRegistry::Current().ModuleOf(type);
    return module.empty() ? type.FullName() : engine::Concat(type.FullName(), ", ", module);
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view typeName) {
    return StripQualifiers(typeName);
}

void ReflectionUtility::AddFormerTypeName(const Type& type, std::string_view previousName) {
    AddFormerTypeName(GetAssemblyQualifiedName(type), previousName);
}

void ReflectionUtility::AddFormerTypeName(std::string_view currentTypeName, std::string_view previousName) {
    // The current name is stripped, but the previous one is stored as given. It must come without
    // version, culture and key parts, because Resolve removes them before it searches.
    if (!cache->AddFormerName(previousName, StripQualifiers(currentTypeName))) {
        throw ArgumentException(
            engine::Concat("An item with the same key has already been added. Key: ", previousName));
    }
}

std::vector<const Type*> ReflectionUtility::GetAllTypes() {
    return cache->All();
}

std::vector<const Type*> ReflectionUtility::GetInheritingTypes(const Type& baseType, bool includeAbstract,
                                                               bool includeInterfaces, std::string_view customAssembly,
                                                               const Types& excludingDerivingFrom,
                                                               bool includeBaseType) {
    // A named module is read straight from the registry, so even an ignored one such as "Engine"
    // can be searched.
    Types types = customAssembly.empty() ? GetAllTypes() : TypesOfModule(customAssembly);
    std::erase_if(types, [&](const Type* type) {
        return !type->IsA(baseType) || (type->IsAbstract() && !includeAbstract) ||
               (type->IsInterface() && !includeInterfaces) || (type == &baseType && !includeBaseType) ||
               std::ranges::any_of(excludingDerivingFrom, [&](const Type* excluded) { return type->IsA(*excluded); });
    });
    return types;
}

// False has two meanings: the cache is already loaded, which is logged, or the module was on the
// list before, which is not. Even a GetType that finds nothing counts as loading.
bool ReflectionUtility::TryRegisterIgnoredAssembly(std::string_view assemblyName) {
    if (!cache->IsLoaded()) return cache->Ignore(assemblyName);
    Log::WarningFormat(
        "Failed to register assembly '{0}' to be ignored because type cache is already loaded. Make sure you call "
        "'{1}' before Core is initialized",
        assemblyName, "TryRegisterIgnoredAssembly");
    return false;
}

engine::Value ReflectionUtility::CreateInstance(const Type* type, Arguments arguments) {
    if (!type) return {};
    // Arguments are dropped for assets, which are created without any.
    return type->IsA(engine::TypeOf<engine::Asset>()) ? type->Create() : type->Create(arguments);
}

engine::Value ReflectionUtility::CreateInstance(std::string_view typeName, Arguments arguments) {
    // Former names work here too, and an unknown name arrives as null and gives an empty value.
    return CreateInstance(GetTypeIncludingFormerNames(typeName), arguments);
}

engine::Value ReflectionUtility::GetDefaultValue(const Type* type) {
    // A polymorphic type has no default of its own to build, so it gives the same empty value as a
    // null type.
    if (!type || type->IsPolymorphic()) return {};
    try {
        return type->Create();
    } catch (const std::exception& error) {
        throw ArgumentException(engine::Format(
            "Could not create a default instance of the supplied value type <{0}> (Inner Exception message: \"{1}\")",
            type->FullName(), error.what()));
    }
}

// Unwraps layer by layer, so an optional that holds a pointer to X gives X.
const Type& ReflectionUtility::GetUnderlyingType(const Type& type) {
    const bool holdsOne = type.Kind() == engine::TypeKind::Pointer || type.Kind() == engine::TypeKind::Optional;
    return holdsOne ? GetUnderlyingType(*type.Element()) : type;
}

const Type& ReflectionUtility::GetArrayTypeElementType(const Type& type) {
    if (!IsListOrArray(type)) throw ArgumentException("Give type is not an array type");
    return *type.Element();
}

const Type& ReflectionUtility::GetDictionaryValueFieldInfo(const Type& type) {
    if (!IsDictionary(type)) throw ArgumentException("Give type is not an dictionary type");
    return *type.Element();
}

}  // namespace Velmora::Utility
