/*
 * Compiles XML elements into NodePlan trees. PlanNode starts from an empty plan or from a copy of
 * the used template's plan, and a NodeEditor lays the element's attributes and children over it,
 * which calls PlanNode again for child nodes. PlanTemplate keeps finished templates in plans;
 * scenes and templates with arguments are planned anew each time. Slots change their role on the
 * way: a Slot becomes an InheritedSlot where its template is used, can be filled there, and is
 * then closed or passed on.
 */
#include "engine/assets/loader/NodePlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/loader/ShallowestMatch.h"
#include "engine/assets/loader/Source.h"
#include "engine/core/Static.h"
#include "engine/reflect/Tokens.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace engine::detail {
namespace {

using Role = NodePlan::Role;
constexpr int kNone = -1;

// Keyed by path alone, so a plan made with arguments must not get in here.
Static<std::map<std::string, std::shared_ptr<const NodePlan>, std::less<>>> plans;

// Null means that the name is no component; ApplyChild then takes the element for a field.
const Type* FindComponentType(std::string_view name, const Place& place) {
    return place.Blame(name, [&] { return TypeRegistry::Current().FindDerived(TypeOf<Component>(), name); });
}

// If Button is a component, a Button element with a name is a child node that carries one, while a
// Button element without name and use belongs to the enclosing node.
bool IsNodeElement(const XmlElement& element) {
    return element.tag == "Node" || element.Find("name") || element.Find("use");
}

void Set(Settings& settings, const Field& field, XmlElement source) {
    // What is overridden is not read at all: it may name a node that is not there, and calls would add up.
    if (!field.IsProperty() && source.IsOnlyText()) {
        // A template's text "5" for a plain field is gone once the using element says "7".
        // Properties, and elements that hold more than text, are added behind what is there.
        std::erase_if(settings, [&](const auto& earlier) { return earlier->field == &field; });
    }
    // Shared, so that copying a template's plan copies pointers and not the XML.
    settings.push_back(std::make_shared<Setting>(Setting{&field, std::move(source)}));
}

// Slots

bool HasOwnSlot(const NodePlan& plan, std::string_view name) {
    return (plan.role == Role::Slot && plan.name == name) ||
           std::ranges::any_of(plan.children, [&](const NodePlan& child) { return HasOwnSlot(child, name); });
}

// Has to run before the NodeEditor: slots that the using element declares afterwards keep the role
// Slot, so its own children do not land in them.
void InheritSlots(NodePlan& plan) {
    if (plan.role == Role::Slot) plan.role = Role::InheritedSlot;
    for (NodePlan& child : plan.children) InheritSlots(child);
}

// A template's top node passes on the slots of the template that it uses, unless it has its own of that name.
void CloseInheritedSlots(NodePlan& plan, const NodePlan* top) {
    // Goes backwards, so that erasing does not shift children still to be visited. A null top
    // closes every inherited slot. Otherwise a slot stays if top has no own one of that name, and
    // the next user of the template can fill it.
    for (std::size_t i = plan.children.size(); i-- > 0;) {
        const NodePlan& child = plan.children[i];
        if (child.role != Role::InheritedSlot) {
            CloseInheritedSlots(plan.children[i], top);
        } else if (!top || HasOwnSlot(*top, child.name)) {
            plan.children.erase(plan.children.begin() + i);
        }
    }
}

// Searches depth first. The plan is moved from only on success, so after false the caller still
// has it.
bool InsertAtSlot(NodePlan& plan, std::string_view slot, NodePlan& inserted) {
    for (auto child = plan.children.begin(); child != plan.children.end(); ++child) {
        if (child->role == Role::InheritedSlot && child->name == slot) {
            // The slot stays behind what was inserted, which keeps the children in order: putting
            // X and then Y at the slot in A, slot, B gives A, X, Y, slot, B.
            plan.children.insert(child, std::move(inserted));
            return true;
        }
        if (InsertAtSlot(*child, slot, inserted)) return true;
    }
    return false;
}

struct PlanTree {
    static std::string_view NameOf(const NodePlan& plan) {
        // Slots answer with an empty name, so that the path of an Edit does not match one by its
        // name.
        return plan.role == Role::Node ? plan.name : std::string_view();
    }
    static void AddChildren(NodePlan& plan, std::vector<NodePlan*>& nodes) {
        for (NodePlan& child : plan.children) nodes.push_back(&child);
    }
};

NodePlan PlanNode(const XmlElement& element, bool isTop);

NodePlan PlanSource(std::string_view path, const Parameters& arguments) {
    const std::vector<XmlElement> elements = Source::Load(path).Expand(arguments);
    // Counted after the arguments are filled in. The caller merges the result into a single node,
    // so none or several are an error.
    if (elements.size() != 1) throw std::invalid_argument(fmt::format("'{}' is not one node", path));
    return PlanNode(elements[0], true);
}

// Applies what one element says to the plan of a node.
class NodeEditor {
public:
    explicit NodeEditor(NodePlan& plan) : plan_(plan) {}

    void Apply(const XmlElement& element, const Source* used = nullptr) {
        // Any other tag names a component, and that one becomes primary_: its fields win where a
        // bare name would fit several components.
        if (element.tag != "Node" && element.tag != "Edit")
            primary_ = EnsureComponent(RequireType(element), element.place);
        element.RefuseText();
        AddListedComponents(element);
        for (const auto& attribute : element.attributes) {
            // These attributes steer the planning and are no fields. One that the used template
            // declares as a parameter has already gone in as an argument.
            const bool isOwn = attribute.first == (element.tag == "Edit" ? "path" : "use") || attribute.first == "slot";
            if (!isOwn && !(used && used->HasParameter(attribute.first))) ApplyAttribute(element, attribute);
        }
        for (const XmlElement& child : element.children) ApplyChild(child);
    }

private:
    static const Type& RequireType(const XmlElement& element) {
        if (const Type* type = FindComponentType(element.tag, element.place)) return *type;
        element.place.Fail(fmt::format("there is no component '{}'", element.tag));
    }

    // Takes the first that is of the type or derives from it, so a template's derived component
    // also serves where its base is asked for.
    int FindComponent(const Type& type) const {
        const auto found =
            std::ranges::find_if(plan_.components, [&](const auto& known) { return known.type->IsA(type); });
        return found == plan_.components.end() ? kNone : static_cast<int>(found - plan_.components.begin());
    }

    int AddComponent(const Type& type, const Place& place) {
        if (!type.IsCreatable()) place.Fail(fmt::format("{} cannot be created", type.Name()));
        // Required components come first and are therefore attached first. In an empty plan, a
        // type that needs one other gives that one index 0 and gets 1 itself.
        for (const Type* required : type.RequiredComponents()) EnsureComponent(*required, place);
        plan_.components.push_back({&type, place});
        return static_cast<int>(plan_.components.size()) - 1;
    }

    int EnsureComponent(const Type& type, const Place& place) {
        const int known = FindComponent(type);
        return known != kNone ? known : AddComponent(type, place);
    }

    // Ahead of the attributes, which may be fields of these.
    void AddListedComponents(const XmlElement& element) {
        for (const XmlElement& child : element.children) {
            // An extra component waits for ApplyChild, which adds a new one even if the type is
            // already present.
            if (IsNodeElement(child) || child.Find("extra")) continue;
            if (const Type* type = FindComponentType(child.tag, child.place)) EnsureComponent(*type, child.place);
        }
    }

    // The targets "Menu.title;Hud.label" make two bindings, each with the same component index.
    void Bind(std::string_view targets, const Place& place, int component) {
        for (std::string_view target : Tokens(targets, " \t\r\n,;"))
            plan_.bindings.push_back({std::string(target), place, component});
    }

    void SetField(int component, std::string_view name, const XmlElement& source) {
        // Components are passed around by index, since adding one may move the others in memory.
        // This reference is used only while none is added.
        ComponentPlan& plan = plan_.components[component];
        const Field* field = plan.type->FindField(name);
        if (!field) source.place.Fail(fmt::format("{} has no field '{}'", plan.type->Name(), name));
        Set(plan.settings, *field, source);
    }

    // If the primary component lacks the field, exactly one component must have it. When both
    // Label and Image have "color", the error suggests Label.color or Image.color.
    int FindFieldOwner(const XmlElement& source) const {
        if (primary_ != kNone && plan_.components[primary_].type->FindField(source.tag)) return primary_;
        int owner = kNone;
        for (int i = 0; i < std::ssize(plan_.components); ++i) {
            if (!plan_.components[i].type->FindField(source.tag)) continue;
            if (owner != kNone) {
                source.place.Fail(fmt::format("write {1}.{0} or {2}.{0}", source.tag,
                                              plan_.components[owner].type->Name(), plan_.components[i].type->Name()));
            }
            owner = i;
        }
        if (owner == kNone)
            source.place.Fail(
                fmt::format("'{}' is no component, parameter or field of node '{}'", source.tag, plan_.name));
        return owner;
    }

    // The first match decides: name and as, the fields of Node, the primary component, a
    // registered shorthand, a dotted name, and last the only component with such a field.
    // Shorthands and dotted names add their component if it is missing; the last step never does.
    void ApplyAttribute(const XmlElement& element, const XmlElement::Attribute& attribute) {
        const auto& [name, value] = attribute;
        const XmlElement source = element.AsElement(attribute);
        if (name == "name") {
            plan_.name = value;
        } else if (name == "as") {
            Bind(value, element.place, kNone);
        } else if (const Field* own = TypeOf<Node>().FindField(name)) {
            Set(plan_.settings, *own, source);
        } else if (primary_ != kNone && plan_.components[primary_].type->FindField(name)) {
            SetField(primary_, name, source);
        } else if (const Type* shorthand = TypeRegistry::Current().FindNodeAttribute(name)) {
            SetField(EnsureComponent(*shorthand, element.place), name, source);
        } else if (const std::size_t dot = name.rfind('.'); dot != name.npos) {
            // Split at the last dot, so the component's name may contain dots itself.
            const Type& type = RequireType({name.substr(0, dot), element.place});
            SetField(EnsureComponent(type, element.place), name.substr(dot + 1), source);
        } else {
            SetField(FindFieldOwner(source), name, source);
        }
    }

    void ApplyChild(const XmlElement& child) {
        if (child.tag == "Edit") {
            // The edit gets an editor of its own, without a primary component, that changes the
            // found plan in place.
            NodeEditor(FindEdited(child)).Apply(child);
        } else if (child.tag == "Slot") {
            // A Slot goes through AddChild like a node, so it can stand in a slot of the used
            // template and offer that place to the next user.
            AddChild({child.Find("name") ? *child.Find("name") : "", Role::Slot}, child);
        } else if (IsNodeElement(child)) {
            AddChild(PlanNode(child, false), child);
        } else if (const Type* type = FindComponentType(child.tag, child.place)) {
            // FindComponent has a result here, because AddListedComponents has already ensured the
            // type.
            ApplyComponent(child.Find("extra") ? AddComponent(*type, child.place) : FindComponent(*type), child);
        } else {
            SetField(FindFieldOwner(child), child.tag, child);
        }
    }

    void ApplyComponent(int component, const XmlElement& element) {
        element.RefuseText();
        for (const auto& attribute : element.attributes) {
            if (attribute.first == "as") {
                Bind(attribute.second, element.place, component);
            } else if (attribute.first != "extra") {
                SetField(component, attribute.first, element.AsElement(attribute));
            }
        }
        // Inside a component each child is a field, even if its tag is also the name of a
        // component.
        for (const XmlElement& child : element.children) SetField(component, child.tag, child);
    }

    // Sees only what is below this node so far: children from the template and those added before
    // the edit.
    NodePlan& FindEdited(const XmlElement& edit) {
        const std::string& path = edit.Require("path");
        std::vector<NodePlan*> children;
        PlanTree::AddChildren(plan_, children);
        NodePlan* found = edit.place.Blame("path", [&] { return ShallowestMatch<PlanTree>(children, path); });
        if (!found) edit.place.Fail(fmt::format("there is no node '{}' to edit", path));
        return *found;
    }

    void AddChild(NodePlan child, const XmlElement& element) {
        const std::string* slot = element.Find("slot");
        // A child without a slot attribute goes to the unnamed slot if there is one. After a miss
        // hasSlots_ is false and the next such children are appended at once: of 1000 in a node
        // without slots, only the first searches. A slot attribute always causes a search.
        if (hasSlots_ || slot) hasSlots_ = InsertAtSlot(plan_, slot ? *slot : "", child);
        if (hasSlots_) return;
        if (slot) element.place.Fail(fmt::format("there is no slot '{}'", *slot));
        plan_.children.push_back(std::move(child));
    }

    NodePlan& plan_;
    int primary_ = kNone;
    bool hasSlots_ = true;  // spares a long list of children the search
};

NodePlan PlanNode(const XmlElement& element, bool isTop) {
    const std::string* use = element.Find("use");
    if (!use) {
        NodePlan plan;
        NodeEditor(plan).Apply(element);
        return plan;
    }

    const std::string path = element.place.Resolve(*use);
    const Source source = element.place.Blame("use", [&] { return Source::Load(path); });
    Parameters arguments;
    for (const auto& attribute : element.attributes) {
        if (source.HasParameter(attribute.first)) arguments.insert(attribute);
    }
    NodePlan plan = element.place.Blame(path, [&] {
        const NestingGuard guard(element.place);
        // Without arguments the kept plan will do, but as a copy, because the editor below changes
        // it.
        return arguments.empty() ? *PlanTemplate(path) : PlanSource(path, arguments);
    });
    InheritSlots(plan);
    NodeEditor(plan).Apply(element, &source);
    // Only the top node of a template leaves slots open for its users; elsewhere the unfilled ones
    // end here.
    CloseInheritedSlots(plan, isTop ? &plan : nullptr);
    return plan;
}

}  // namespace

std::shared_ptr<const NodePlan> PlanTemplate(std::string_view path) {
    if (const auto known = plans->find(path); known != plans->end()) return known->second;
    // The entry is made after PlanSource has returned, so a template that throws leaves none and
    // is planned again next time.
    return plans->emplace(path, std::make_shared<NodePlan>(PlanSource(path, {}))).first->second;
}

std::shared_ptr<const NodePlan> PlanScene(std::string_view path) {
    const auto scene = std::make_shared<NodePlan>();
    // Not template tops, so the slots that they inherit are closed.
    for (const XmlElement& element : Source::Load(path).Expand()) scene->children.push_back(PlanNode(element, false));
    return scene;
}

void ForgetPlans() {
    // Both go together, because the plans are made from what Source has loaded.
    plans->clear();
    Source::ForgetAll();
}

}  // namespace engine::detail
