/*
 * Parses XML with pugixml into XmlElement trees that own their strings and know their lines, and
 * builds the errors that name those lines. ParseXml reads the text into a temporary document,
 * which Converter then copies, so no element depends on it afterwards. Errors found here leave as
 * LoadErrors, and Place::Blame adds a line for each outer place they pass.
 */
#include "engine/assets/loader/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/LoadError.h"

namespace engine::detail {
namespace {

class Converter {
public:
    Converter(std::string file, std::string_view text) : file_(std::make_shared<std::string>(std::move(file))) {
        for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds_.push_back(at);
    }

    Place PlaceOf(std::size_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

    XmlElement Convert(const pugi::xml_node& node) const {
        XmlElement element{node.name(), PlaceOf(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (element.Find(attribute.name()))
                element.place.Fail(fmt::format("'{}' is given twice", attribute.name()));
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child));
            } else {
                // A comment parts a text into pieces.
                element.text += (element.text.empty() ? "" : " ") + std::string(child.value());
            }
        }
        return element;
    }

private:
    // Shared by the Place of each element, so the name is stored once.
    std::shared_ptr<const std::string> file_;
    std::vector<std::size_t> lineEnds_;
};

}  // namespace

std::string Place::ToText() const {
    return fmt::format("{}.xml:{}", *file, line);
}

// In file "a", "#b" becomes "a#b", while "c#b" stays as it is.
std::string Place::Resolve(std::string_view path) const {
    return (path.starts_with('#') ? *file : "") + std::string(path);
}

void Place::Fail(std::string_view message) const {
    throw LoadError(fmt::format("{}: {}", ToText(), message));
}

// A LoadError already names its place, so it keeps its text and gains a "from" line. Any other
// exception first gets this place and subject.
void Place::Rethrow(std::string_view subject, const std::exception& error) const {
    if (!dynamic_cast<const LoadError*>(&error)) Fail(fmt::format("{}: {}", subject, error.what()));
    throw LoadError(fmt::format("{}\n  from {}: {}", error.what(), ToText(), subject));
}

// Gives null only for an absent attribute; an empty one gives a pointer to "". The pointer lasts
// until the attributes change.
const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::first);
    return found == attributes.end() ? nullptr : &found->second;
}

const std::string& XmlElement::Require(std::string_view attribute) const {
    if (const std::string* value = Find(attribute)) return *value;
    place.Fail(fmt::format("<{}> needs '{}'", tag, attribute));
}

void XmlElement::RefuseText() const {
    if (!text.empty()) place.Fail(fmt::format("stray text '{}'", text));
}

XmlElement ParseXml(std::string file, std::string_view text) {
    const Converter converter(std::move(file), text);
    pugi::xml_document document;
    // Trimming keeps the indentation between elements from becoming text, which RefuseText would
    // reject.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata,
                                             pugi::encoding_utf8);
    // The converter exists before parsing, so that even a syntax error can be given its line.
    if (!result) converter.PlaceOf(result.offset).Fail(result.description());
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        converter.PlaceOf(second.offset_debug()).Fail("a file has one root element");
    }
    return converter.Convert(document.document_element());
}

}  // namespace engine::detail
