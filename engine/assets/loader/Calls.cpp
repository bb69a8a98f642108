/*
 * Turns the text of an event's calls into listeners on that event. The text is split at
 * semicolons, each piece is parsed into target, method and arguments, and a Call finds the method
 * and reads the arguments while wiring. When the event is raised, the Call fills in the event's
 * own value where it was asked for, settles its target and invokes the method.
 */
#include "engine/assets/loader/Calls.h"

#include <fmt/format.h>

#include <optional>

#include "engine/assets/loader/FieldReader.h"
#include "engine/reflect/Tokens.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {
namespace {

// Splits "Buy('a,b', 2)" arguments into two, as the first comma is quoted. Empty pieces are
// dropped, so "Buy()" has no arguments and a trailing semicolon does no harm.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    bool quoted = false;
    std::size_t start = 0;
    // The step past the end closes the last piece, which no separator follows.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '\'') quoted = !quoted;
        if (i < text.size() && (quoted || text[i] != separator)) continue;
        if (const auto piece = Trimmed(text.substr(start, i - start)); !piece.empty()) pieces.push_back(piece);
        start = i + 1;
    }
    return pieces;
}

struct CallText {
    std::string_view target;
    std::string_view method;
    std::vector<std::string_view> arguments;

    explicit CallText(std::string_view text) {
        const std::size_t open = text.find('(');
        if (open == text.npos || !text.ends_with(')'))
            throw std::invalid_argument(fmt::format("'{}' is not a call", text));
        const std::string_view head = Trimmed(text.substr(0, open));
        const std::size_t dot = head.rfind('.');
        if (dot != head.npos) target = head.substr(0, dot);
        // Without a dot rfind gives npos, and npos + 1 is 0, so the whole head is the method and
        // the target stays empty.
        method = head.substr(dot + 1);
        // Leaves out both parentheses: "Buy(3)" has 6 characters with the first one at 3, so 1
        // character is taken from position 4.
        arguments = SplitOutsideQuotes(text.substr(open + 1, text.size() - open - 2), ',');
    }

    const Method* FindIn(const Type& type) const { return type.FindMethod(method, arguments.size()); }
};

class Call {
public:
    Call(const CallText& text, const Type* eventArgument, const Place& place, const NodeFinder& finder, Node& node)
        : place_(place), source_(&node) {
        if (!FindMethod(text, finder)) {
            throw std::invalid_argument(fmt::format("{} has no method '{}' with {} arguments",
                                                    text.target.empty() ? "the node" : text.target, text.method,
                                                    text.arguments.size()));
        }
        for (std::size_t i = 0; i < text.arguments.size(); ++i) {
            arguments_.push_back(
                ReadArgument(text.arguments[i], *method_->parameters[i], eventArgument, FieldReader(finder, node)));
        }
    }

    void operator()(const Value& eventArgument) const {
        std::vector<Value> arguments;
        for (std::size_t i = 0; i < arguments_.size(); ++i) {
            arguments.push_back(arguments_[i] ? arguments_[i] : Convert(eventArgument, *method_->parameters[i]));
        }
        method_->Invoke(Target(), arguments);
    }

private:
    // Goes through double, so an event's int can feed a float parameter. Other values already
    // passed the type check in ReadArgument.
    static Value Convert(const Value& value, const Type& type) {
        if (!type.IsNumber()) return value;
        const Value number = type.Create();
        number.SetDouble(value.ToDouble());
        return number;
    }

    // None stands for the event's own argument.
    Value ReadArgument(std::string_view text, const Type& type, const Type* eventArgument,
                       const FieldReader& reader) const {
        // Tested before the quotes come off, so 'value' in quotes is plain text.
        if (text == "value") {
            if (eventArgument && (eventArgument->IsA(type) || (eventArgument->IsNumber() && type.IsNumber())))
                return {};
            throw std::invalid_argument(fmt::format("the event has no value of type {}", type.FullName()));
        }
        if (text.size() > 1 && text.front() == '\'' && text.back() == '\'') text = text.substr(1, text.size() - 2);
        const Value argument = type.Create();
        reader.ReadText(argument, text, place_);
        return argument;
    }

    // Without a target, the search climbs from the node through its parents to the first that has
    // the method. With one, a component type comes before a node, but a type that lacks the method
    // still leaves the node of that name to be tried.
    bool FindMethod(const CallText& text, const NodeFinder& finder) {
        if (text.target.empty()) {
            for (Node* node = source_.Get(); node; node = finder.ParentOf(*node)) {
                if (FindMethodOn(*node, text)) return true;
            }
            return false;
        }
        const Type* type = TypeRegistry::Current().FindDerived(TypeOf<Component>(), text.target);
        if (type && (method_ = text.FindIn(*type))) {
            targetType_ = type;
            return true;
        }
        Node* node = finder.FindNode(*source_, text.target);
        if (!node && !type)
            throw std::invalid_argument(fmt::format("there is no component type or node '{}'", text.target));
        return node && FindMethodOn(*node, text);
    }

    bool FindMethodOn(Node& node, const CallText& text) {
        // Components come before the node's own methods, so a component's SetActive would win over
        // the node's.
        for (const auto& component : node.ComponentSpan()) {
            if ((method_ = text.FindIn(Value::Of(*component).GetType()))) {
                component_ = component.get();
                return true;
            }
        }
        node_ = &node;
        return (method_ = text.FindIn(TypeOf<Node>()));
    }

    Value Target() const {
        return place_.Blame(method_->name, [&] {
            // A target named by type is sought only while component_ is empty, then remembered,
            // which is why component_ is mutable. The search is left until the call because the
            // component may not exist at wiring.
            if (targetType_ && !component_) component_ = &NodeFinder().RequireComponent(*source_, *targetType_);
            return method_->owner == &TypeOf<Node>() ? Value::Of(*node_) : Value::Of(*component_);
        });
    }

    Place place_;
    Ref<Node> source_;
    const Method* method_ = nullptr;
    std::vector<Value> arguments_;
    const Type* targetType_ = nullptr;
    mutable Ref<Component> component_;
    Ref<Node> node_;
};

}  // namespace

void WireCalls(const Value& event, std::string_view calls, const Place& place, const NodeFinder& finder, Node& node) {
    for (std::string_view text : SplitOutsideQuotes(calls, ';')) {
        event.Listen(Call(CallText(text), event.GetType().Element(), place, finder, node));
    }
}

}  // namespace engine::detail
