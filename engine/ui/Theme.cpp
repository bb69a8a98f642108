/*
 * Holds the named colours and styles in one shared table, which the first lookup fills from the
 * theme file. Each lookup goes through Loaded(), which parses the XML once; ReadEntry then stores
 * one element at a time, in document order. Boxes and labels are read into temporary components by
 * reflection, and only their look is kept. Errors in an entry are rethrown with the file and line.
 */
#include "engine/ui/Theme.h"

#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>

#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Static.h"
#include "engine/reflect/TextValues.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "ui/theme.xml";

// The transparent comparison lets a string_view be looked up without making a string of it.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

// The built-in entries are there before the file is read, so they serve when it does not define
// them. An entry of the same name replaces them.
struct Styles {
    bool loaded = false;
    Named<Color> colors;
    Named<LabelStyle> labels{{std::string(Theme::kBody), {}},
                             {std::string(Theme::kDisabled), {.paint = {.color = Color::Hex(0x999999)}}}};
    Named<BoxStyle> boxes{{std::string(Theme::kDisabled), {.fill = Color::Hex(0x444444)}}};
};
Static<Styles> styles;

// A style is written like the component that uses it, so the component's own fields read it.
template <class T>
void ReadAttributes(const pugi::xml_node& element, T& component) {
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        if (attribute.name() == std::string_view("name")) continue;
        // The field's own type parses the text, so a new reflected field of the component can be
        // used in the theme without a change here.
        const Field* field = TypeOf<T>().FindField(attribute.name());
        if (!field) throw std::invalid_argument(fmt::format("{} has no '{}'", element.name(), attribute.name()));
        const Value value = field->type->Create();
        ReadText(value, attribute.value());
        field->Set(Value::Of(component), value);
    }
}

void ReadEntry(const pugi::xml_node& element) {
    const std::string_view kind = element.name();
    const std::string name = element.attribute("name").value();
    // A missing attribute reads as empty text, so this catches both an absent and an empty name.
    if (name.empty()) throw std::invalid_argument(fmt::format("a {} needs a name", kind));
    if (kind == "Color") {
        styles->colors[name] = ReadText<Color>(element.attribute("value").value());
    } else if (kind == "Box") {
        // Starts from a fresh component, so attributes that an entry leaves out take the
        // component's defaults, not those of an earlier style with that name.
        Box box;
        ReadAttributes(element, box);
        styles->boxes[name] = box.look;
    } else if (kind == "Label") {
        Label label;
        ReadAttributes(element, label);
        // The label keeps its colour apart from its paint, but a style has only the paint. Copied
        // after all attributes are read, so their order does not matter.
        label.paint.color = label.color;
        styles->labels[name] = {label.FontSize(), label.Format().bold, label.Format().italic, label.paint};
    } else {
        throw std::invalid_argument(fmt::format("'{}' is not Color, Label or Box", kind));
    }
}

void Read(const std::string& text) {
    const auto fail = [&](std::ptrdiff_t offset, std::string_view reason) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, offset), '\n') + 1;
        throw LoadError(fmt::format("{}:{}: {}", kFile, line, reason));
    };
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed) fail(parsed.offset, parsed.description());
    for (const pugi::xml_node& element : document.document_element().children()) {
        try {
            ReadEntry(element);
        } catch (const std::exception& error) {
            fail(element.offset_debug(), error.what());
        }
    }
}

// Marked as loaded first, since later entries use earlier ones.
const Styles& Loaded() {
    if (!std::exchange(styles->loaded, true)) {
        if (const auto text = Resources::ReadText(kFile)) Read(*text);
    }
    return *styles;
}

// The reference points into the map, whose entries stay in place when others are added.
template <class T>
const T& Require(const Named<T>& all, std::string_view kind, std::string_view name) {
    const auto found = all.find(name);
    if (found == all.end()) throw std::invalid_argument(fmt::format("the theme has no {} '{}'", kind, name));
    return found->second;
}

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
    const auto& colors = Loaded().colors;
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

Color Theme::GetColor(std::string_view text) {
    const std::size_t slash = text.find('/');
    // Names come before literals. In "ground/0.8", "ground" is looked up and 0.8 becomes the
    // opacity; without a slash, substr takes the whole text.
    const auto named = FindColor(text.substr(0, slash));
    const Color color = named ? *named : ParseColor(text.substr(0, slash));
    return slash == text.npos ? color : color.WithAlpha(ReadText<float>(text.substr(slash + 1)));
}

const LabelStyle& Theme::GetLabel(std::string_view name) {
    return Require(Loaded().labels, "label style", name);
}

const BoxStyle& Theme::GetBox(std::string_view name) {
    return Require(Loaded().boxes, "box style", name);
}

}  // namespace engine
