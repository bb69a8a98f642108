#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::UI {

// Something that is shown and hidden, with or without a transition. Either callback may be empty.
class IUIElement {
public:
    virtual ~IUIElement() = default;

    virtual bool IsVisible() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsHiding() const = 0;

    virtual void Show(Action success = {}, Action fail = {}) = 0;
    virtual void ShowWithoutTransition(Action success = {}, Action fail = {}) = 0;
    virtual void Hide(Action success = {}, Action fail = {}) = 0;
    virtual void HideWithoutTransition(Action success = {}, Action fail = {}) = 0;
};

class IWindow : public IUIElement {
public:
    virtual bool IsRegisteredInShowQueue() const = 0;
    virtual bool IsRegisteredInHideQueue() const = 0;

    virtual bool HandlesBackRequests() const = 0;
    virtual void ProcessBackRequest() = 0;
};

// The busy overlay of the activity service.
class IActivityWindow : public IWindow {};

// The application's windows. The SDK ships no class for it.
class IUIService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IUIService>& type);

    virtual std::vector<std::shared_ptr<IWindow>> Windows() const = 0;
    // These three give null if there is no such window.
    virtual std::shared_ptr<IWindow> FocusedWindow() const = 0;
    virtual std::shared_ptr<IWindow> GetWindow(const std::string& key) const = 0;
    template <class T>
    std::shared_ptr<T> GetWindow() const {
        for (const auto& window : Windows()) {
            if (auto match = std::dynamic_pointer_cast<T>(window)) return match;
        }
        return nullptr;
    }

    virtual void HideWindow(const std::shared_ptr<IWindow>& window) = 0;
};

}  // namespace Velmora::UI
