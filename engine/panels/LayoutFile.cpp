/*
 * Turns panel markup into elements and a style sheet. The constructor parses the text, collects
 * the styles and builds a throwaway tree, so faulty tags and attributes throw at load time. Build
 * later parses the kept text again and makes new elements, so two panels from one file share none.
 */
#include "engine/panels/LayoutFile.h"

#include <pugixml.hpp>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/panels/Fields.h"
#include "engine/panels/ScrollView.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::panels {
namespace {

pugi::xml_document ParseXml(const std::string& xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(xml.c_str());
    if (!result) {
        const auto line = std::count(xml.begin(), xml.begin() + result.offset, '\n') + 1;
        throw std::invalid_argument(fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child("Panel")) throw std::invalid_argument("the root must be <Panel>");
    return document;
}

ElementPtr Create(std::string_view tag, const std::string& text) {
    if (tag == "Element") return std::make_shared<Element>();
    if (tag == "Label") return std::make_shared<Label>(text);
    if (tag == "Button") return std::make_shared<Button>(text);
    if (tag == "Toggle") return std::make_shared<Toggle>(text);
    if (tag == "TextField") return std::make_shared<TextField>(text);
    if (tag == "Slider") return std::make_shared<Slider>(text);
    if (tag == "DropdownField") return std::make_shared<DropdownField>(text);
    if (tag == "Foldout") return std::make_shared<Foldout>(text);
    if (tag == "ScrollView") return std::make_shared<ScrollView>();
    if (tag == "ListView") return std::make_shared<ListView>();
    // Tags that are not built in are looked up among registered types derived from Element, which
    // is what makes the cast below valid.
    const Type* type = TypeRegistry::Current().FindDerived(TypeOf<Element>(), tag);
    if (!type) throw std::invalid_argument(fmt::format("unknown element <{}>", tag));
    return ElementPtr(static_cast<Element*>(type->CreateObject().release()));
}

void Apply(Element& element, const pugi::xml_attribute& attribute) {
    const std::string_view name = attribute.name();
    if (name == "name") return element.SetName(attribute.value());
    if (name == "class") return element.AddClass(attribute.value());
    if (name == "style") return element.style.Parse(attribute.value());
    if (name == "pickable") return void(element.pickable = attribute.as_bool());
    // Create has already used the text attribute, so it is let through here; other names are
    // mistakes.
    if (name != "text") throw std::invalid_argument(fmt::format("unknown attribute \"{}\"", name));
}

void BuildChildren(const pugi::xml_node& node, Element& parent) {
    for (const pugi::xml_node& child : node.children()) {
        // Style tags are not elements. The constructor reads those directly under Panel; deeper
        // ones are passed over.
        if (child.name() == std::string_view("Style")) continue;
        // The text is needed at construction, before the remaining attributes are applied.
        const ElementPtr element = parent.Add(Create(child.name(), child.attribute("text").value()));
        for (const pugi::xml_attribute& attribute : child.attributes()) Apply(*element, attribute);
        BuildChildren(child, *element);
    }
}

}  // namespace

std::shared_ptr<const LayoutFile> LayoutFile::Find(std::string_view name) {
    const std::string file = fmt::format("{}.panel", name);
    std::optional<std::string> xml = Resources::ReadText(file);
    try {
        return xml ? std::make_shared<LayoutFile>(std::move(*xml)) : nullptr;
    } catch (const std::invalid_argument& error) {
        // The inner message knows at most a line, so the file name is put in front of it.
        throw std::invalid_argument(fmt::format("{}: {}", file, error.what()));
    }
}

LayoutFile::LayoutFile(std::string xml) : xml_(std::move(xml)) {
    const pugi::xml_document document = ParseXml(xml_);
    // Added on top of the default sheet that sheet_ starts with.
    for (const pugi::xml_node& style : document.child("Panel").children("Style")) sheet_.Add(style.child_value());
    // A mistake shows now, and not when the document is first opened.
    Element trial;
    BuildChildren(document.child("Panel"), trial);
}

void LayoutFile::Build(Element& parent) const {
    BuildChildren(ParseXml(xml_).child("Panel"), parent);
}

}  // namespace engine::panels
