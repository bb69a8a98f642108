#include "desktop/RegisterTypes.h"

#include "desktop/services/RegisterStandIns.h"

namespace desktop {

void RegisterTypes(engine::TypeRegistry& registry) {
    RegisterServiceStandIns(registry);
}

}  // namespace desktop
