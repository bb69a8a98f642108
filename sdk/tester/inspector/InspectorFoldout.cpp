/*
 * Shows the scene's nodes as nested foldouts and fills each one when it is first opened.
 * FillContent passes the scene root to HandleScene, and its children go through HandleSceneObject,
 * FillSceneObject and HandleComponents, after which AddChildren starts the next level. The basic
 * inspector builds its rows from reflected fields and methods, while InspectorFoldout overrides
 * the two component steps and passes the work to an editor class looked up by exact type. Widget
 * callbacks run long after the method that made them has returned, so they hold Refs to scene
 * objects.
 */
#include "sdk/tester/inspector/InspectorFoldout.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

using engine::CurrentExceptionText, engine::Format, engine::Node, engine::Ref, engine::TypeKind, engine::Value;

namespace Velmora::TesterGUI {
namespace {

constexpr const char* kMissing = "[Script missing]";

std::string ShortName(const std::type_info& type) {
    const std::string name = engine::TypeName(type);
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. A
    // name such as "a::B" becomes "B".
    return type == typeid(Node) ? "Transform" : name.substr(name.rfind(':') + 1);
}

const std::type_info& TypeIdOf(const engine::Object& object) {
    return typeid(object);
}

// Dereferences the component, so callers must deal with a null one first.
std::string TitleOf(const Inspected& component) {
    return "[" + ShortName(TypeIdOf(*component)) + "]";
}

void AddField(IElementFactory& factory, const Ref<engine::Component>& component, const engine::Field& field) {
    // Reads the field again at the time of the edit and lets `change` alter that value. For a
    // property the result must also be passed to Set, whereas a plain field is changed through the
    // value itself. The field is captured by reference, so the type's description has to outlive
    // the widgets.
    const auto write = [component, &field](auto change) {
        if (!component) return;
        const Value value = field.Get(Value::Of(*component));
        change(value);
        if (field.IsProperty()) field.Set(Value::Of(*component), value);
    };
    const Value current = field.Get(Value::Of(*component));
    if (field.type->IsNumber()) {
        const auto* declared = field.attributes.Find<engine::Range>();
        const engine::Range range = declared ? *declared : engine::Range{};
        factory.AddSlider(field.name, range.min, range.max, 0, [write](float number) {
            write([number](const Value& value) {
                value.GetType().Kind() == TypeKind::Float ? value.SetDouble(number)
                                                          : value.SetInteger(engine::ToInt(number));
            });
        });
    } else if (field.type->Kind() == TypeKind::Bool) {
        factory.AddToggle(field.name, current.Get<bool>(),
                          [write](bool on) { write([on](const Value& value) { value.Get<bool>() = on; }); });
    } else if (field.type->Kind() != TypeKind::Event) {
        // Other kinds get a read-only line with the text they had when the foldout was filled.
        // Events get no row.
        factory.AddLabel(Format("{0}: {1}", field.name, current.ToText()));
    }
}

void AddMethod(IElementFactory& factory, const Ref<engine::Component>& component, const engine::Method& method) {
    // A click can supply no arguments and has nowhere to show a result, so only methods without
    // either become buttons.
    if (!method.parameters.empty() || !method.returnsNothing) return;
    if (method.name == "StopAllRoutines" || method.name == "CancelAllInvokes") return;
    factory.AddButton(method.name, [component, &method] {
        try {
            method.Invoke(Value::Of(*component));
        } catch (...) {
            Log::InfoFormat("[{0}] exception when invoking method from button : {1}", "BasicInspectorFoldout",
                            CurrentExceptionText());
        }
    });
}

void AddTransform(IElementFactory& factory, const Node& node) {
    const std::pair<const char*, engine::Vec3> parts[] = {
        {"position", node.LocalPosition()}, {"rotation", node.LocalEuler()}, {"scale", node.LocalScale()}};
    for (const auto& [name, v] : parts)
        factory.AddLabel(Format("{0}: ({1:0.##}, {2:0.##}, {3:0.##})", name, v.x, v.y, v.z));
}

}  // namespace

void BasicInspectorFoldout::Describe(engine::TypeBuilder<BasicInspectorFoldout>& type) {
    type.Base<ITesterGUIFoldout>().Attribute(DefaultVisibilityAttribute{false});
}

void BasicInspectorFoldout::FillContent(IElementFactory& factory) {
    // Compares the exact type, so a derived foldout does not show this explanation.
    if (typeid(*this) == typeid(BasicInspectorFoldout)) {
        factory.AddLabel("This foldout allows you to enable/disable game objects, but can be extended for other uses");
    }
    HandleScene(factory, engine::Scene::Root());
}

void BasicInspectorFoldout::HandleScene(IElementFactory& factory, const Node& root) {
    AddChildren(factory, root);
}

void BasicInspectorFoldout::AddChildren(IElementFactory& factory, const Node& parent) {
    for (const Ref<Node>& child : parent.Children()) {
        const std::string count = child->ChildCount() > 0 ? Format("({0})", child->ChildCount()) : "";
        HandleSceneObject(factory.AddSubFactory(child->Name() + " " + count), child);
    }
}

void BasicInspectorFoldout::HandleSceneObject(IElementFactory& factory, const Ref<Node>& node) {
    // Content is built on the first opening only: once the foldout has children, later openings
    // return early. This also keeps the "[Destroyed]" label from being added twice. The factory is
    // captured by reference and must live as long as its foldout.
    factory.Foldout()->changed.Add(this, [this, &factory, node](bool isOpen) {
        if (!isOpen || factory.Content()->ChildCount() > 0) return;
        node ? FillSceneObject(factory, node) : void(factory.AddLabel("[Destroyed]"));
    });
}

void BasicInspectorFoldout::FillSceneObject(IElementFactory& factory, const Ref<Node>& node) {
    factory.AddToggle("Active", node->Active(), [node](bool active) {
        if (node) node->SetActive(active);
    });
    // The node itself comes first and stands for its transform, so a node with two components is
    // titled "[Components (3)]". Null components stay in the list and are later shown as missing
    // scripts.
    std::vector<Inspected> components{node};
    for (const auto& component : node->ComponentSpan()) components.emplace_back(component.get());
    HandleComponents(
        ComponentsInSubFoldout() ? factory.AddSubFactory(Format("[Components ({0})]", components.size())) : factory,
        components);

    if (node->ChildCount() == 0) return;
    // The sub-foldout gets a row for each child at once, but the content of those rows waits for
    // its own opening, so a large scene costs only what is opened.
    if (ChildrenInSubFoldout())
        return AddChildren(factory.AddSubFactory(Format("[Children ({0})]", node->ChildCount())), *node);
    factory.AddLabel("Children:");
    AddChildren(factory, *node);
}

void BasicInspectorFoldout::HandleComponents(IElementFactory& factory, const std::vector<Inspected>& components) {
    for (const Inspected& component : components) {
        // The try block is inside the loop, so a component that throws loses only the rest of its
        // own rows and the next one is still drawn.
        try {
            component ? HandleComponent(factory.AddSubFactory(TitleOf(component)), component)
                      : void(factory.AddLabel(kMissing));
        } catch (...) {
            Log::InfoFormat("[{0}] Exception trying to draw a component foldout {1} ", ShortName(typeid(*this)),
                            CurrentExceptionText());
        }
    }
}

void BasicInspectorFoldout::HandleComponent(IElementFactory& factory, const Inspected& inspected) {
    // A node is handled before the cast to Component, which would not fit it.
    if (const auto node = inspected.As<Node>()) return AddTransform(factory, *node);
    const auto component = inspected.As<engine::Component>();
    const engine::Type& type = Value::Of(*component).GetType();
    for (const engine::Field& field : type.Fields()) {
        if (field.IsPublic() && field.IsReadable()) AddField(factory, component, field);
    }
    factory.AddLabel("Public methods:");
    for (const engine::Method& method : type.Methods()) {
        if (method.IsPublic()) AddMethod(factory, component, method);
    }
}

void InspectorFoldout::HandleComponents(IElementFactory& factory, const std::vector<Inspected>& components) {
    for (const Inspected& component : components) {
        // The lookup comes before AddSubFactory, so a type without an editor gets a plain label
        // instead of an empty foldout. Since the match is exact, a class derived from an edited
        // type needs its own entry.
        if (!component) {
            factory.AddLabel(kMissing);
        } else if (const std::type_info& type = TypeIdOf(*component); !FoldoutDict().contains(type)) {
            factory.AddLabel(TitleOf(component) + " Component foldout not declared");
        } else
            try {
                HandleComponent(factory.AddSubFactory(TitleOf(component)), component);
            } catch (...) {
                Log::InfoFormat("[{0}] Exception trying to draw a component foldout for type {1}: {2} ",
                                ShortName(typeid(*this)), ShortName(type), CurrentExceptionText());
            }
    }
}

void InspectorFoldout::HandleComponent(IElementFactory& factory, const Inspected& component) {
    if (!component) return;
    // The at() call relies on HandleComponents having found the type in the map. A new editor is
    // made for each component and no reference to it is kept here, so widget callbacks should
    // capture the component and not the editor.
    FoldoutDict().at(TypeIdOf(*component))->Create().Share<IComponentFoldout>()->FillComponent(factory, component);
}

// Builds the map on first use and returns the same one afterwards.
const InspectorFoldout::Editors& InspectorFoldout::FoldoutDict() {
    if (foldoutDict_) return *foldoutDict_;
    Editors& editors = foldoutDict_.emplace();
    for (const engine::Type* editor : ReflectionUtility::GetInheritingTypes(engine::TypeOf<IComponentFoldout>())) {
        for (const auto* declared : editor->AllAttributes().FindAll<ComponentFoldoutAttribute>()) {
            // The first editor for a type is simply stored. On a duplicate, a later editor
            // replaces it unless that later one is overridable. So a non-overridable camera editor
            // wins over CameraFoldout whichever is met first, and of two non-overridable ones the
            // last wins.
            if (editors.emplace(*declared->Type, editor).second) continue;
            Log::WarningFormat("{0} duplicate foldout for component {1} (defined in {2})", "InspectorFoldout",
                               ShortName(*declared->Type), editor->Name());
            if (!declared->Overridable) editors[*declared->Type] = editor;
        }
    }
    return editors;
}

}  // namespace Velmora::TesterGUI
