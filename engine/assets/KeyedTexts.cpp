/*
 * Reads an XML file into pairs of key and text, in file order and with repeated keys kept.
 * Whatever is wrong with the file ends in a LoadError that names the path and line.
 */
#include "engine/assets/KeyedTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

// Joins the text at all depths, so "Hi <b>you</b>" gives "Hi you"; an element itself has an empty
// value.
std::string TextWithin(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node) text += TextWithin(child);
    return text;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ReadKeyedTexts(const std::string& path, const char* rootName) {
    // A missing file reads as empty text, which fails to parse below and so is reported as an
    // error.
    const std::string source = Resources::ReadText(path).value_or("");
    const auto errorAt = [&](std::ptrdiff_t offset, std::string_view problem) {
        const auto end = source.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source));
        // The line is one more than the newlines before the offset: after two of them, it is 3.
        return LoadError(fmt::format("{}:{}: {}", path, 1 + std::count(source.begin(), end, '\n'), problem));
    };

    pugi::xml_document document;
    // Keeps text made of spaces alone, such as the space between two nested elements, which the
    // default would drop.
    const auto parsed = document.load_buffer(source.data(), source.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw errorAt(parsed.offset, parsed.description());
    const pugi::xml_node root = document.child(rootName);
    if (!root) throw errorAt(0, fmt::format("The root must be <{}>", rootName));

    std::vector<std::pair<std::string, std::string>> texts;
    for (const pugi::xml_node entry : root) {
        // The line breaks between entries arrive as text nodes, and are skipped here.
        if (entry.type() != pugi::node_element) continue;
        if (!entry.attribute("Key")) throw errorAt(entry.offset_debug(), "A text needs a Key");
        texts.emplace_back(entry.attribute("Key").value(), TextWithin(entry));
    }
    return texts;
}

}  // namespace engine
