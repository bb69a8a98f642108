/*
 * Throws EmptyRefError with the handle's type name when an empty Ref is dereferenced.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace engine {

void detail::ThrowEmptyRef(const std::type_info& refType) {
    throw EmptyRefError("Used an empty " + TypeName(refType));
}

}  // namespace engine
