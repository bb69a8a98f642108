#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

// The files of the assets folder by path, and the data assets read from them.
//
// An asset's path is its file without ".xml", then "#" and its name if the file holds several: "data/elements#Water".
// A scene load discards all assets but those that are kept, or that a persistent node's described fields refer to.
class Resources {
public:
    // Data assets. Load throws for one that is missing or of another type; Find gives an empty handle.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if (Ref<T> asset = Find<T>(path)) return asset;
        ThrowMissing(path, typeid(T));
    }
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return FindAsset(path).As<T>();
    }
    // Those of a file in its order, or of all files in a folder.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view path) {
        std::vector<Ref<T>> all;
        for (const Ref<Asset>& asset : LoadAssets(path)) {
            if (Ref<T> typed = asset.As<T>()) all.push_back(typed);
        }
        return all;
    }
    // An asset made in code. One that is given a path is found under it like any other, and is kept.
    template <class T>
    static Ref<T> Create(std::string_view path = {}) {
        return Add(path, std::make_shared<T>()).template As<T>();
    }
    static Ref<Asset> Add(std::string_view path, std::shared_ptr<Asset> asset);

    // Lets the asset, the others of its file and all that they refer to outlive scene loads.
    static void Keep(Ref<Asset> asset);
    static void UnloadUnused();

    // Files, by their path with its extension. ReadText gives none for a missing one.
    static std::optional<std::string> ReadText(std::string_view path);
    static bool Exists(std::string_view path);
    // The paths of the files directly in a folder that end in the extension, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    // A file held in memory, which hides any real one of that path.
    static void AddFile(std::string_view path, std::string text);

private:
    static Ref<Asset> FindAsset(std::string_view path);
    static std::vector<Ref<Asset>> LoadAssets(std::string_view path);
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
};

}  // namespace engine
