/*
 * Starts a window's show or hide and gives back an engine wait that polls the window's state until
 * the transition ends. Calls by key look the window up in the UI service and then take the same
 * path.
 */
#include "sdk/foundation/activity/WindowWaits.h"

#include "sdk/foundation/core/Core.h"

namespace Velmora::UI {
namespace {

std::shared_ptr<IWindow> FindWindow(const std::string& key) {
    const auto ui = Core::UI();
    return ui ? ui->GetWindow(key) : nullptr;
}

// Holds the window weakly, so a pending wait does not keep it alive; once it is destroyed, or if
// it was null from the start, the wait ends.
engine::Wait While(std::weak_ptr<IWindow> watched, bool (*isUnderWay)(const IWindow&)) {
    return engine::Until([=] {
        const auto window = watched.lock();
        return !window || !isUnderWay(*window);
    });
}

}  // namespace

engine::Wait WaitForWindowShow(const std::shared_ptr<IWindow>& window) {
    if (window) window->Show();
    // A queued window is not showing yet, so the queue test keeps the wait going until its turn
    // comes.
    return While(window,
                 [](const IWindow& it) { return !it.IsVisible() && (it.IsShowing() || it.IsRegisteredInShowQueue()); });
}

engine::Wait WaitForWindowShow(const std::string& windowKey) {
    return WaitForWindowShow(FindWindow(windowKey));
}

engine::Wait WaitForWindowHide(const std::shared_ptr<IWindow>& window) {
    if (window) window->Hide();
    return While(window,
                 [](const IWindow& it) { return !it.IsHidden() && (it.IsHiding() || it.IsRegisteredInHideQueue()); });
}

engine::Wait WaitForWindowHide(const std::string& windowKey) {
    return WaitForWindowHide(FindWindow(windowKey));
}

}  // namespace Velmora::UI
