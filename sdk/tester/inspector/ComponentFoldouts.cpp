/*
 * Builds slider editors for a camera's field of view and for a node's local scale and position.
 * Each Describe ties its class to one exact component type, and FillComponent adds the sliders for
 * the object it is given. The callbacks hold a Ref and test it before writing, since a slider may
 * still be on screen when its object is gone.
 */
#include "sdk/tester/inspector/ComponentFoldouts.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

using engine::Node, engine::Ref, engine::Vec3;

namespace Velmora::TesterGUI {
namespace {

// Three sliders, whose bounds `around` gives for each starting value.
void AddAxes(IElementFactory& factory, const std::string& label, const Ref<Node>& node, Vec3 (Node::*get)() const,
             void (Node::*set)(Vec3), engine::Vec2 (*around)(float)) {
    for (int axis = 0; axis < 3; ++axis) {
        const float start = (*node.*get)()[axis];
        factory.AddSlider(label + " " + "XYZ"[axis], around(start).x, around(start).y, start, [=](float value) {
            if (!node) return;
            // Reads the vector afresh, so that moving one slider keeps what the other two axes
            // have become since the sliders were built.
            Vec3 vector = (*node.*get)();
            vector[axis] = value;
            (*node.*set)(vector);
        });
    }
}

}  // namespace

void CameraFoldout::Describe(engine::TypeBuilder<CameraFoldout>& type) {
    type.Base<IComponentFoldout>().Attribute(ComponentFoldoutAttribute{&typeid(engine::Camera), true});
}

void CameraFoldout::FillComponent(IElementFactory& factory, const Inspected& component) {
    const auto camera = component.As<engine::Camera>();
    factory.AddLabel("Camera");
    factory.AddSlider("Fov", 0, 360, camera->fieldOfView, [camera](float degrees) {
        if (camera) camera->fieldOfView = degrees;
    });
}

void TransformComponentFoldout::Describe(engine::TypeBuilder<TransformComponentFoldout>& type) {
    type.Base<IComponentFoldout>().Attribute(ComponentFoldoutAttribute{&typeid(Node), true});
}

void TransformComponentFoldout::FillComponent(IElementFactory& factory, const Inspected& component) {
    const Ref<Node> node = component.As<Node>();
    // A scale of 2 gives a slider from 1 to 4.
    AddAxes(factory, "Scale", node, &Node::LocalScale, &Node::SetLocalScale,
            [](float v) { return engine::Vec2(v * 0.5f, v * 2); });
    // A position of 5 gives a slider from 3 to 7.
    AddAxes(factory, "Pos", node, &Node::LocalPosition, &Node::SetLocalPosition,
            [](float v) { return engine::Vec2(v - 2, v + 2); });
}

}  // namespace Velmora::TesterGUI
