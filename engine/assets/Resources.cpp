/*
 * Keeps two maps for the whole program, one of loaded asset files and one of texts held in memory.
 * An asset lookup leads from the path to its file, which is read on first use: its assets are
 * created, then filled, then told that they are loaded. Unloading works by whole files: it follows
 * the references from the kept files and the scene's components, and erases the files it did not
 * reach.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/assets/loader/FieldReader.h"
#include "engine/assets/loader/References.h"
#include "engine/assets/loader/Source.h"
#include "engine/core/Static.h"
#include "engine/core/TypeName.h"
#include "engine/os/Files.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using detail::XmlElement;

constexpr std::string_view kExtension = ".xml";

struct AssetFile {
    std::vector<std::shared_ptr<Asset>> assets;
    bool kept = false;
};

// Keyed by path without extension or '#' part. Pointers to entries are held while others are
// inserted or erased, which std::map allows.
Static<std::map<std::string, AssetFile, std::less<>>> assetFiles;
Static<std::map<std::string, std::string, std::less<>>> memoryFiles;

std::string_view FileOf(std::string_view path) {
    return path.substr(0, path.find('#'));
}

// "data/elements#Water" gives "Water" and "data/elements" gives "elements". With neither sign in
// the path find_last_of gives npos, and npos + 1 is 0, so the whole path is the name.
std::string_view NameOf(std::string_view path) {
    return path.substr(path.find_last_of("/#") + 1);
}

std::optional<Path> OnDisk(std::string_view path) {
    const Path folder = Paths::Assets();
    return Files::IsInside(folder / path, folder) ? std::optional(folder / path) : std::nullopt;
}

std::shared_ptr<Asset> CreateAsset(const XmlElement& element, std::string_view file) {
    return element.place.Blame(element.tag, [&] {
        const Type* type = TypeRegistry::Current().FindDerived(TypeOf<Asset>(), element.tag);
        if (!type) throw std::invalid_argument("there is no such asset type");
        const auto asset = type->Create().Share<Asset>();
        asset->SetName(element.Find("name") ? *element.Find("name") : std::string(NameOf(file)));
        return asset;
    });
}

XmlElement FindModel(const XmlElement& element, std::string_view path) {
    const std::vector<XmlElement> elements = detail::Source::Load(FileOf(path)).Expand();
    for (const XmlElement& model : elements) {
        const std::string* name = model.Find("name");
        if (path == FileOf(path) ? elements.size() == 1 : name && *name == NameOf(path)) return model;
    }
    element.place.Fail(fmt::format("there is no asset '{}'", path));
}

// The model named by "like" is written into the asset first, and the element's own fields then go
// over it. If the model sets power to 5 and range to 2, and the element only power to 7, the asset
// ends with 7 and 2.
void FillAsset(const Value& asset, XmlElement element) {
    if (const std::string* like = element.Find("like")) {
        const detail::NestingGuard guard(element.place);
        element.place.Blame("like", [&] { FillAsset(asset, FindModel(element, element.place.Resolve(*like))); });
    }
    // CreateAsset has already used the name, and ReadFields fails on an attribute that is no
    // field, so name stays only for a type that has such a field.
    const bool hasNameField = asset.GetType().FindField("name");
    std::erase_if(element.attributes, [&](const auto& attribute) {
        return attribute.first == "like" || (attribute.first == "name" && !hasNameField);
    });
    detail::FieldReader().ReadFields(asset, element);
}

// All of a file's assets can be found before any is filled, so they may refer to each other, also across files.
void ReadAssetFile(std::string_view file, AssetFile& into) {
    const std::vector<XmlElement> elements = detail::Source::Load(file).Expand();
    std::set<std::string> names;
    for (const XmlElement& element : elements) {
        const std::string& name = into.assets.emplace_back(CreateAsset(element, file))->Name();
        // Elements without a name all take the file's name, so only written names are checked for
        // repeats.
        if (element.Find("name") && !names.insert(name).second)
            element.place.Fail(fmt::format("'{}' is there twice", name));
    }
    for (std::size_t i = 0; i < elements.size(); ++i) FillAsset(Value::Of(*into.assets[i]), elements[i]);
    // OnLoad waits until the whole file is filled, so that it can read its neighbours' fields.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i].place.Blame(into.assets[i]->Name(), [&] { into.assets[i]->OnLoad(); });
    }
}

const AssetFile* FindAssetFile(std::string_view file) {
    if (const auto known = assetFiles->find(file); known != assetFiles->end()) return &known->second;
    if (!detail::Source::Exists(file)) return nullptr;
    // The entry is in the map before it is read, so a reference that leads back to this file while
    // it is being filled finds the assets already created instead of reading it again.
    const auto entry = assetFiles->try_emplace(std::string(file)).first;
    try {
        ReadAssetFile(file, entry->second);
    } catch (...) {
        // Otherwise later lookups would find the half-read file instead of trying again.
        assetFiles->erase(entry);
        throw;
    }
    return &entry->second;
}

AssetFile* FileHolding(const Object& object) {
    if (!dynamic_cast<const Asset*>(&object)) return nullptr;
    for (auto& [path, file] : *assetFiles) {
        if (std::ranges::any_of(file.assets, [&](const auto& asset) { return asset.get() == &object; })) return &file;
    }
    return nullptr;
}

// The files that are still needed after a scene load.
class Reachable {
public:
    // Starts from the kept files and the described fields of the scene's components. An asset that
    // only a local handle refers to is not reached.
    Reachable() {
        for (const auto& [path, file] : *assetFiles) {
            if (file.kept) Add(&file);
        }
        for (const auto& component : Scene::FindAll<Component>()) AddReferents(Value::Of(*component));
    }

    bool Contains(const AssetFile& file) const { return files_.contains(&file); }

private:
    void Add(const AssetFile* file) {
        // Inserting before following the references ends cycles, as a file already in the set is
        // not walked again.
        if (!file || !files_.insert(file).second) return;
        for (const auto& asset : file->assets) AddReferents(Value::Of(*asset));
    }

    void AddReferents(const Value& holder) {
        detail::VisitReferents(holder, [this](Object& referent) { Add(FileHolding(referent)); });
    }

    std::set<const AssetFile*> files_;
};

}  // namespace

// With a path, the asset is named after its last part and replaces one of that name in the file.
// Without one, it goes into the entry with the empty key, which FindAsset does not search, and
// lasts only while unloading still reaches that entry.
Ref<Asset> Resources::Add(std::string_view path, std::shared_ptr<Asset> asset) {
    AssetFile& file = (*assetFiles)[std::string(FileOf(path))];
    if (!path.empty()) {
        file.kept = true;
        asset->SetName(std::string(NameOf(path)));
        std::erase_if(file.assets, [&](const auto& old) { return old->Name() == asset->Name(); });
    }
    return file.assets.emplace_back(std::move(asset)).get();
}

void Resources::Keep(Ref<Asset> asset) {
    if (AssetFile* file = FileHolding(*asset)) file->kept = true;
}

void Resources::UnloadUnused() {
    const Reachable reachable;
    std::erase_if(*assetFiles, [&](const auto& entry) { return !reachable.Contains(entry.second); });
    detail::ForgetPlans();
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    if (const auto found = memoryFiles->find(path); found != memoryFiles->end()) return found->second;
    const auto file = OnDisk(path);
    return file && Files::Exists(*file) ? Files::TryRead(*file) : std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    const auto file = OnDisk(path);
    return memoryFiles->contains(path) || (file && Files::Exists(*file));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and lists a memory file and the disk file it hides as one.
    std::set<std::string> paths;
    for (const auto& [path, text] : *memoryFiles) {
        if (Path(path).parent_path() == folder && path.ends_with(extension)) paths.insert(path);
    }
    if (const auto onDisk = OnDisk(folder)) {
        for (const Path& file : Files::List(*onDisk)) {
            if (file.string().ends_with(extension)) paths.insert(folder / file.filename());
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::AddFile(std::string_view path, std::string text) {
    (*memoryFiles)[std::string(path)] = std::move(text);
    detail::ForgetPlans();
}

Ref<Asset> Resources::FindAsset(std::string_view path) {
    const AssetFile* file = path.empty() ? nullptr : FindAssetFile(FileOf(path));
    if (!file) return {};
    if (path == FileOf(path)) return file->assets.size() == 1 ? file->assets[0].get() : nullptr;
    const std::string_view name = path.substr(path.find('#') + 1);
    const auto found = std::ranges::find(file->assets, name, &Asset::Name);
    return found == file->assets.end() ? nullptr : found->get();
}

// A file of this path comes before a folder of this name. The folder's paths lose their extension,
// "data/a.xml" becoming "data/a", because assetFiles is keyed without it.
std::vector<Ref<Asset>> Resources::LoadAssets(std::string_view path) {
    std::vector<Ref<Asset>> assets;
    const auto add = [&](const AssetFile& file) {
        for (const auto& asset : file.assets) assets.emplace_back(asset.get());
    };
    if (const AssetFile* file = FindAssetFile(path)) {
        add(*file);
    } else {
        for (const std::string& name : List(path, kExtension))
            add(*FindAssetFile(name.substr(0, name.size() - kExtension.size())));
    }
    return assets;
}

void Resources::ThrowMissing(std::string_view path, const std::type_info& type) {
    const std::string what = type == typeid(Asset) ? "asset" : TypeName(type);
    throw std::invalid_argument(fmt::format("there is no {} at '{}'", what, path));
}

}  // namespace engine
