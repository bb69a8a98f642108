/*
 * Enters the metadata service interface, its implementation and two configuration types into the
 * registry that the caller passes in.
 */
#include "sdk/foundation/metadata/RegisterMetadataTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/foundation/metadata/ApplicationMetadataService.h"

namespace Velmora {

void RegisterMetadataTypes(engine::TypeRegistry& registry) {
    using namespace Metadata;
    registry.Add<IApplicationMetadataService, ApplicationMetadataService>()
        .Add<ApplicationMetadataConfigNode, LocalizedPrivacyPolicyUrls>();
}

}  // namespace Velmora
