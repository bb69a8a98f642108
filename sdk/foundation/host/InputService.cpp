/*
 * Creates an engine::EventSystem on a node of its own when the service starts, if the config asks
 * for one, and destroys that node when the service ends.
 */
#include "sdk/foundation/host/InputService.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora::Input {

void InputConfig::Describe(engine::TypeBuilder<InputConfig>& type) {
    type.Base<ConfigNode>().Field("createEventSystem", &InputConfig::createEventSystem);
}

void IInputService::Describe(engine::TypeBuilder<IInputService>& type) {
    type.Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute::Slot("inputServiceType", "Velmora.Input.InputService"))
        .Attribute(Initialization::kEssentialService);
}

void InputService::Describe(engine::TypeBuilder<InputService>& type) {
    type.Base<CoreService, IInputService>().Attribute(RequiredServices<>());
}

void InputService::OnInitialize() {
    // The flag is read only here, so a later change has no effect on a running service. When it is
    // off, EventSystem() stays empty.
    if (!Core::Config()->GetDeserializedPropertyTree<InputConfig>(InputConfig::ConfigKey)->createEventSystem) return;
    const auto node = engine::Scene::Add("Event System");
    node->SetPersistent(true);
    eventSystem_ = node->Add<engine::EventSystem>();
}

void InputService::OnDeinitialize() {
    // Empty if the config turned the dispatcher off. The whole node goes, since it was added for
    // this component alone.
    if (eventSystem_) eventSystem_->GetNode()->Destroy();
}

}  // namespace Velmora::Input
