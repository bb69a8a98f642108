/*
 * Lists the full names of a base type's classes and derives the shown labels from them in the same
 * order, so each label matches its inserted text by index.
 */
#include "sdk/foundation/facade/SelectorAttribute.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora {

std::vector<std::string> TypeSelectorAttribute::InsertElements() const {
    std::vector<const engine::Type*> excluded;
    if (ExcludeDerivingFrom) excluded.push_back(ExcludeDerivingFrom);

    // AllTypes is mutable, so this const method can refill it on each call.
    AllTypes.clear();
    for (const engine::Type* type :
         ReflectionUtility::GetInheritingTypes(*BaseType, false, false, {}, excluded, IncludeBaseType)) {
        AllTypes.push_back(type->FullName());
    }
    return AllTypes;
}

std::vector<std::string> TypeSelectorAttribute::Elements() const {
    std::vector<std::string> names = InsertElements();
    if (!ShortenTypeNames) return names;
    // "Shop.Box`1" becomes "Box<>"; without a dot, rfind's npos plus one is zero and the whole
    // name stays.
    for (std::string& name : names) name = engine::Replace(name.substr(name.rfind('.') + 1), "`1", "<>");
    return names;
}

}  // namespace Velmora
