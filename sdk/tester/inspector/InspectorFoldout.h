#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "engine/scene/Node.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"
#include "sdk/tester/inspector/ComponentFoldouts.h"

namespace engine {
class Type;
}

namespace Velmora::TesterGUI {

// Browses the scene, as deep as the tester opens it, with every described field and method. It holds nodes weakly.
class BasicInspectorFoldout : public ITesterGUIFoldout {
public:
    static void Describe(engine::TypeBuilder<BasicInspectorFoldout>& type);

    std::string Name() const override { return "Basic Inspector"; }
    void FillContent(IElementFactory& factory) override;

protected:
    virtual bool ComponentsInSubFoldout() const { return true; }
    virtual bool ChildrenInSubFoldout() const { return true; }

    virtual void HandleScene(IElementFactory& factory, const engine::Node& root);
    // Builds nothing until the factory's foldout is opened.
    virtual void HandleSceneObject(IElementFactory& factory, const engine::Ref<engine::Node>& node);
    virtual void HandleComponents(IElementFactory& factory, const std::vector<Inspected>& components);
    virtual void HandleComponent(IElementFactory& factory, const Inspected& component);

private:
    void AddChildren(IElementFactory& factory, const engine::Node& parent);
    void FillSceneObject(IElementFactory& factory, const engine::Ref<engine::Node>& node);
};

// The same, but it shows only the components that have an IComponentFoldout.
class InspectorFoldout : public BasicInspectorFoldout {
public:
    std::string Name() const override { return "Inspector"; }

private:
    using Editors = std::map<std::type_index, const engine::Type*>;

    void HandleComponents(IElementFactory& factory, const std::vector<Inspected>& components) override;
    void HandleComponent(IElementFactory& factory, const Inspected& component) override;
    const Editors& FoldoutDict();

    std::optional<Editors> foldoutDict_;
};

}  // namespace Velmora::TesterGUI
