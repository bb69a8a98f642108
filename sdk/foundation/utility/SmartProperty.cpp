/*
 * Attaches a former name in Velmora.Data to the reflected description of the untyped property
 * interface.
 */
#include "sdk/foundation/utility/SmartProperty.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora {

void ISmartProperty::Describe(engine::TypeBuilder<ISmartProperty>& type) {
    type.Attribute(FormerlyKnownAsAttribute{"Velmora.Data.ISmartProperty"});
}

}  // namespace Velmora
