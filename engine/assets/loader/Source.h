#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/loader/Xml.h"

namespace engine::detail {

using Parameters = std::map<std::string, std::string, std::less<>>;

// A file, or a named <Template> in one. Expanding it does all that the grammar does to text alone: parameters,
// conditions, includes and repeats.
class Source {
public:
    // The path is "file" or "file#name". Load throws if there is no such thing.
    static Source Load(std::string_view path);
    static bool Exists(std::string_view path);
    static void ForgetAll();

    const XmlElement& Root() const { return *root_; }
    bool HasParameter(std::string_view name) const;
    // The root element, or the children of a root that only groups them.
    std::vector<XmlElement> Expand(Parameters arguments = {}) const;

private:
    explicit Source(std::shared_ptr<const XmlElement> root) : root_(std::move(root)) {}
    const XmlElement* Declaration() const;

    std::shared_ptr<const XmlElement> root_;
};

// Stops a file that uses or includes itself, however indirectly.
class NestingGuard {
public:
    explicit NestingGuard(const Place& place);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
};

}  // namespace engine::detail
