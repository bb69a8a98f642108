#pragma once

#include "sdk/advertising/model/IAdUnitProvider.h"

namespace Velmora::Advertisements {

// New, initialised providers of one kind of ad: of every registered class that the configuration admits, in the order
// of registration. One that fails to start is left out, and logged in the controller's name.
ProviderList GetProviders(const engine::Type& resultType, const std::string& controllerName);

}  // namespace Velmora::Advertisements
