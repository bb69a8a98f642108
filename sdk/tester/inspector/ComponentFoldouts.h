#pragma once

#include <typeinfo>

#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {

// What the inspectors list as a node's component: a Component, or the Node itself for its transform.
using Inspected = engine::Ref<engine::Object>;

// An editor for one type of component, which the "Inspector" panel finds among the registered classes.
class IComponentFoldout {
public:
    virtual ~IComponentFoldout() = default;

    virtual void FillComponent(IElementFactory& factory, const Inspected& component) = 0;
};

// On an IComponentFoldout: the exact type that it edits. An overridable one never displaces another.
struct ComponentFoldoutAttribute {
    const std::type_info* Type;
    bool Overridable = false;
};

class CameraFoldout : public IComponentFoldout {
public:
    static void Describe(engine::TypeBuilder<CameraFoldout>& type);
    void FillComponent(IElementFactory& factory, const Inspected& component) override;
};

class TransformComponentFoldout : public IComponentFoldout {
public:
    static void Describe(engine::TypeBuilder<TransformComponentFoldout>& type);
    void FillComponent(IElementFactory& factory, const Inspected& component) override;
};

}  // namespace Velmora::TesterGUI
