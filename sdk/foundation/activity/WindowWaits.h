#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "sdk/foundation/facade/IUIService.h"

// Each starts a window's transition and gives what a routine awaits until it is over. A missing window is no error.
namespace Velmora::UI {

engine::Wait WaitForWindowShow(const std::shared_ptr<IWindow>& window);
engine::Wait WaitForWindowShow(const std::string& windowKey);
engine::Wait WaitForWindowHide(const std::shared_ptr<IWindow>& window);
engine::Wait WaitForWindowHide(const std::string& windowKey);

}  // namespace Velmora::UI
