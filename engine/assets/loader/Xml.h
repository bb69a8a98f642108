#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::detail {

// A line of a file, for blaming.
struct Place {
    std::shared_ptr<const std::string> file;  // without ".xml"
    int line = 0;

    std::string ToText() const;
    // A path that begins with "#" is in this file.
    std::string Resolve(std::string_view path) const;

    [[noreturn]] void Fail(std::string_view message) const;
    // Turns whatever the action throws into a LoadError about the subject, at this place.
    template <class Action>
    decltype(auto) Blame(std::string_view subject, Action action) const {
        try {
            return action();
        } catch (const std::exception& error) {
            Rethrow(subject, error);
        }
    }

private:
    [[noreturn]] void Rethrow(std::string_view subject, const std::exception& error) const;
};

struct XmlElement {
    using Attribute = std::pair<std::string, std::string>;

    std::string tag;
    Place place;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    // Throws if it has any: for an element whose text would go unread.
    void RefuseText() const;
    bool IsOnlyText() const { return attributes.empty() && children.empty(); }
    // An attribute, as the element that would mean the same.
    XmlElement AsElement(const Attribute& attribute) const { return {attribute.first, place, attribute.second}; }
};

// The root element of the text. Throws LoadError.
XmlElement ParseXml(std::string file, std::string_view text);

}  // namespace engine::detail
