#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/loader/Xml.h"
#include "engine/reflect/Value.h"

namespace engine::detail {

// What a file gives one field.
struct Setting {
    const Field* field = nullptr;
    XmlElement source;
    // Once read, the value of a text that means the same for every instance.
    mutable Value constant;
};
using Settings = std::vector<std::shared_ptr<const Setting>>;

struct ComponentPlan {
    const Type* type = nullptr;
    Place place;
    Settings settings;
};

// One target of an "as" attribute.
struct Binding {
    std::string target;
    Place place;
    int component = -1;  // the one that it was written on, if any
};

// A node with its templates merged in and its names looked up: all that can be done before there are instances.
struct NodePlan {
    enum class Role { Node, Slot, InheritedSlot };

    std::string name;
    Role role = Role::Node;
    Settings settings;
    std::vector<ComponentPlan> components;
    std::vector<Binding> bindings;
    std::vector<NodePlan> children;
};

// These throw for any mistake in the files. A template is planned once, until ForgetPlans.
std::shared_ptr<const NodePlan> PlanTemplate(std::string_view path);
// An unnamed node above the scene's own.
std::shared_ptr<const NodePlan> PlanScene(std::string_view path);
void ForgetPlans();

}  // namespace engine::detail
