#pragma once

#include <compare>
#include <string>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora::ModuleInfo::Data {

// Major and minor, then optionally build and revision.
struct VersionNumber {
    std::string ToString() const;
    auto operator<=>(const VersionNumber&) const = default;

    std::vector<int> parts = {0, 0, 0};
};

// One SDK module of this build.
struct CoreModuleData {
    static void Describe(engine::TypeBuilder<CoreModuleData>& type);

    const std::string& Stream() const { return subscriptionStream; }
    bool IsPublicStream() const { return subscriptionStream == "public"; }
    bool IsCustomStream() const { return !IsPublicStream() && subscriptionStream != "alpha"; }
    VersionNumber Version() const;  // 0.0.0 when the text is malformed

    std::string id;
    std::string version;  // anything from a "/" on is a remark
    std::string displayName;
    std::string subscriptionStream;
};

// The shape of the installer's own record, which only the build tools read.
struct InstallerXml {
    struct Module {
        std::string Id;
        std::string version;
        std::string subscriptionStream;
    };
    struct Modules {
        std::vector<Module> modules;
    };
    struct InstalledModules {
        Modules moduleRoot;
    };
};

}  // namespace Velmora::ModuleInfo::Data
