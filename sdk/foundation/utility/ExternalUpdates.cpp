/*
 * Attaches to the reflected description of each update interface the name in Velmora.Data by which
 * it was formerly known.
 */
#include "sdk/foundation/utility/ExternalUpdates.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora {

void IExternalUpdateController::Describe(engine::TypeBuilder<IExternalUpdateController>& type) {
    type.Attribute(FormerlyKnownAsAttribute{"Velmora.Data.IExternalUpdateController"});
}

void IExternalUpdateNotifier::Describe(engine::TypeBuilder<IExternalUpdateNotifier>& type) {
    type.Attribute(FormerlyKnownAsAttribute{"Velmora.Data.IExternalUpdateNotifier"});
}

}  // namespace Velmora
