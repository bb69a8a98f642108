#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FormatError.h"

namespace engine {

// A named set of files that travels as one. Only one bundle of a name is loaded at a time.
//
// Its bytes are a gzip stream of pieces, each written as "<length>:<bytes>": the word "bundle1", the bundle's name, and
// then each file's path and contents.
struct AssetBundle {
    // Any thread. Decode throws FormatError.
    std::string Encode() const;
    static AssetBundle Decode(std::string_view bytes);

    // Main thread. Load gives null if the name is taken; a loaded bundle stays until it is unloaded.
    static std::shared_ptr<const AssetBundle> Load(AssetBundle bundle);
    static std::shared_ptr<const AssetBundle> FindLoaded(const std::string& name);
    static void Unload(const std::string& name);

    std::string name;
    std::map<std::string, std::string> files;
};

}  // namespace engine
