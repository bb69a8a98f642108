#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Utility {

// The modules that belong to the platform, and that discovery therefore skips.
struct ReflectionUtilityIgnoredAssemblies {
    std::set<std::string, std::less<>> ignoredAssemblies{"Engine"};
};

// Finds and creates the program's registered types by the names that configuration and stored data use:
// "Velmora.PropertyTree", or with its module, "Velmora.PropertyTree, Core". A type that is not found is null.
class ReflectionUtility {
    using Type = engine::Type;
    using Types = std::vector<const Type*>;
    using Arguments = std::span<const engine::Value>;

public:
    // Names
    static const Type* GetType(std::string_view fullName);
    static bool TryGetType(std::string_view fullName, const Type*& type) { return (type = GetType(fullName)); }
    static const Type* GetTypeIncludingFormerNames(std::string_view typeName);
    // Without the module for a type that is not registered.
    static std::string GetAssemblyQualifiedName(const Type& type);
    static std::string StripAssemblyFullyQualifiedTypeName(std::string_view typeName);
    // Throws ArgumentException for a previous name that is taken.
    static void AddFormerTypeName(const Type& type, std::string_view previousName);
    static void AddFormerTypeName(std::string_view currentTypeName, std::string_view previousName);

    // Discovery, in the order of registration
    static Types GetAllTypes();
    static Types GetInheritingTypes(const Type& baseType, bool includeAbstract = false, bool includeInterfaces = false,
                                    std::string_view customAssembly = {}, const Types& excludingDerivingFrom = {},
                                    bool includeBaseType = false);
    static bool InheritsOrImplements(const Type& checkedType, const Type& baseType) {
        return checkedType.IsA(baseType);
    }
    // Refused after the first lookup.
    static bool TryRegisterIgnoredAssembly(std::string_view assemblyName);

    // Instances; none for a missing type. Take the result with Share<T>().
    static engine::Value CreateInstance(const Type* type, Arguments arguments = {});
    static engine::Value CreateInstance(std::string_view typeName, Arguments arguments = {});
    template <class T>
    static std::shared_ptr<T> CreateInstance(Arguments arguments = {}) {
        return CreateInstance(&engine::TypeOf<T>(), arguments).template Share<T>();
    }
    // One of every concrete class that derives from T, and of the first such class (or null).
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateInheritingInstances() {
        std::vector<std::shared_ptr<T>> instances;
        for (const Type* type : GetInheritingTypes(engine::TypeOf<T>())) instances.push_back(type->Create().Share<T>());
        return instances;
    }
    template <class T>
    static std::shared_ptr<T> CreateFirstInheritingInstance() {
        const Types types = GetInheritingTypes(engine::TypeOf<T>());
        return types.empty() ? nullptr : types[0]->Create().Share<T>();
    }
    // What a new element of this type holds: zero, empty or null. None for a class that is only held by pointer.
    static engine::Value GetDefaultValue(const Type* type);

    // Shapes. The last two throw ArgumentException for a type of another shape.
    static const std::vector<engine::Field>& GetAllFieldsForType(const Type& type) { return type.Fields(); }
    static bool IsListOrArray(const Type& type) { return type.Kind() == engine::TypeKind::List; }
    static bool IsDictionary(const Type& type) { return type.Kind() == engine::TypeKind::Map; }
    // What a pointer or an optional holds; any other type itself.
    static const Type& GetUnderlyingType(const Type& type);
    static const Type& GetArrayTypeElementType(const Type& type);
    // The entries themselves are read through engine::Value::Entries.
    static const Type& GetDictionaryValueFieldInfo(const Type& type);
};

}  // namespace Velmora::Utility

namespace Velmora {
using Utility::ReflectionUtility;
}
