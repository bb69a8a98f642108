/*
 * Converts C++ type names to the dotted form used in dependency lists.
 */
#include "sdk/foundation/core/ServiceAttributes.h"

#include "engine/core/TypeName.h"

namespace Velmora {

std::string DottedName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // "A::B::C" becomes "A.B::C", then "A.B.C".
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

}  // namespace Velmora
