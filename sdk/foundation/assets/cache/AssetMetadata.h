#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora::Assets {

// What the cache knows of one file; the contents of its meta file.
struct AssetMetadata {
    static void Describe(engine::TypeBuilder<AssetMetadata>& type);

    std::uint32_t fileVersion = 0;
    std::optional<std::string> mimeType;  // as the server sent it
    std::string fileExtension;            // what the data file's name has gained from it
};

}  // namespace Velmora::Assets
