/*
 * Describes the overlay service to the reflection system with its base and attribute, and lets
 * code send a status line without first checking that the service exists.
 */
#include "sdk/foundation/testerui/ITesterGUIService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora::TesterGUI {

void ITesterGUIService::Describe(engine::TypeBuilder<ITesterGUIService>& type) {
    type.Base<ICoreService>().Attribute(Initialization::ServiceIdentifyingTypeAttribute{});
}

void DisplayStatus(const std::string& message) {
    if (const auto service = Core::GetService<ITesterGUIService>()) service->DisplayStatus(message);
}

}  // namespace Velmora::TesterGUI
