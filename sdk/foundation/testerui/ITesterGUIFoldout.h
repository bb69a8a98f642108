#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora::TesterGUI {

class IElementFactory;

// One panel of the tester overlay. Every registered class that implements this is created when the overlay is first
// opened; a class with a Describe of its own names this one as its base.
class ITesterGUIFoldout : public engine::Object {
public:
    // Inherited, which makes this the described base of a panel.
    static void Describe(engine::TypeBuilder<ITesterGUIFoldout>&) {}

    // The title, by which the panels are sorted.
    virtual std::string Name() const = 0;
    // Called anew, with a new factory, each time the overlay is opened.
    virtual void FillContent(IElementFactory& factory) = 0;
};

// For a panel that has something to do right after it is created, and when the overlay's service ends.
class IStartOnTesterGUIServiceInitialize {
public:
    virtual ~IStartOnTesterGUIServiceInitialize() = default;

    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;
};

// On a panel: whether it is shown when the configuration does not mention it.
struct DefaultVisibilityAttribute {
    bool enabledByDefault = true;
};

}  // namespace Velmora::TesterGUI
