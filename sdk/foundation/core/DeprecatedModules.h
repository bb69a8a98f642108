#pragma once

#include "sdk/foundation/activity/IActivityService.h"
#include "sdk/foundation/core/CoreService.h"

// Services were once called modules. These names keep code written then compiling.
namespace Velmora {

using ICoreModuleBase [[deprecated("Use ICoreServiceBase.")]] = ICoreServiceBase;
using ICoreModule [[deprecated("Use ICoreService.")]] = ICoreService;
using IAsyncCoreModule [[deprecated("Use IAsyncCoreService.")]] = IAsyncCoreService;
using IActivityModule [[deprecated("Use IActivityService.")]] = IActivityService;
using CoreModule [[deprecated("Use CoreService.")]] = CoreService;
using AsyncCoreModule [[deprecated("Use AsyncCoreService.")]] = AsyncCoreService;

}  // namespace Velmora
