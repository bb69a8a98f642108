/*
 * Packs a named set of files into compressed bytes and back, and keeps a table of loaded bundles
 * by name. Encode and Decode share one format of length-prefixed pieces and do not touch the
 * table; Load, FindLoaded and Unload work on it.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/core/Numbers.h"
#include "engine/core/Static.h"
#include "engine/os/Gzip.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "bundle1";

Static<std::map<std::string, std::shared_ptr<const AssetBundle>>> loaded;

// The length counts bytes, so the contents may hold colons or zeros: "bundle1" becomes
// "7:bundle1".
std::string Piece(std::string_view bytes) {
    return fmt::format("{}:{}", bytes.size(), bytes);
}

std::string TakePiece(std::string_view& rest) {
    const std::size_t colon = rest.find(':');
    const std::int64_t length = colon == rest.npos ? -1 : TryParseLong(rest.substr(0, colon)).value_or(-1);
    // A missing colon gives -1 and stops here before the subtraction. For "3:abc" the right side
    // is 5 - 1 = 4, so a length of 3 passes and 4 is refused.
    if (length < 0 || static_cast<std::size_t>(length) >= rest.size() - colon)
        throw FormatError("The bundle is damaged.");
    std::string piece(rest.substr(colon + 1, length));
    rest.remove_prefix(colon + 1 + length);
    return piece;
}

}  // namespace

std::string AssetBundle::Encode() const {
    std::string bytes = Piece(kSignature) + Piece(name);
    for (const auto& [path, contents] : files) bytes += Piece(path) + Piece(contents);
    return Gzip::Compress(bytes);
}

AssetBundle AssetBundle::Decode(std::string_view bytes) {
    const std::string pieces = Gzip::Decompress(bytes);
    std::string_view rest = pieces;
    if (TakePiece(rest) != kSignature) throw FormatError("The file is not a bundle.");
    AssetBundle bundle{TakePiece(rest)};
    while (!rest.empty()) {
        // The path is taken in a statement of its own, because an assignment evaluates its right
        // side first and would take the contents for the path.
        const std::string path = TakePiece(rest);
        bundle.files[path] = TakePiece(rest);
    }
    return bundle;
}

std::shared_ptr<const AssetBundle> AssetBundle::Load(AssetBundle bundle) {
    const auto shared = std::make_shared<const AssetBundle>(std::move(bundle));
    // emplace leaves an existing entry alone, so a taken name keeps its first bundle.
    return loaded->emplace(shared->name, shared).second ? shared : nullptr;
}

std::shared_ptr<const AssetBundle> AssetBundle::FindLoaded(const std::string& name) {
    const auto found = loaded->find(name);
    return found != loaded->end() ? found->second : nullptr;
}

void AssetBundle::Unload(const std::string& name) {
    // The name is copied because the caller may pass the one inside the bundle that this destroys.
    loaded->erase(std::string(name));
}

}  // namespace engine
