/*
 * Builds the configuration store from the shipped text and keeps a remote patch merged into it
 * across starts. LoadConfig caches the store that LoadConfigText and LoadConfigFromText produce:
 * the plain text, or else the compressed copy, and then the stored patch if it belongs to this
 * build's hash. ApplyPatch goes through MergePatch, which undoes the last patch with its
 * counter-patch while adding the new one, and StorePatch saves both for the next start.
 */
#include "sdk/foundation/config/ConfigTools.h"

#include "engine/assets/Resources.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/os/Files.h"
#include "engine/os/Gzip.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/json/JsonParser.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"
#include "sdk/foundation/text/CryptographyUtility.h"

namespace Velmora::Config {
namespace {

using namespace Serialization::Json;
using engine::Files;
using engine::Prefs;

engine::Static<std::shared_ptr<Config>> lastLoadedConfig;
engine::Static<bool> isConfigFileUnchanged;

// Not through FileUtility, which would keep a full disk to itself.
engine::Path Stored(std::string_view fileName) {
    return engine::Paths::Files() / fileName;
}

// A file that cannot be read comes back as empty text, so MergePatch treats a missing
// counter-patch and an empty one alike.
std::string ReadStored(std::string_view fileName) {
    return Files::TryRead(Stored(fileName)).value_or("");
}

void DeleteStored(std::string_view fileName) {
    std::error_code ignored;
    std::filesystem::remove(Stored(fileName), ignored);
}

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Example: the little-endian bytes 41 00 give high 0x00 and low 0x41, hence U+0041. The
        // casts to unsigned char keep a byte such as 0xE9 from being sign-extended and spilling
        // into the upper bits.
        const auto high = static_cast<unsigned char>(bytes[isBigEndian ? i : i + 1]);
        const auto low = static_cast<unsigned char>(bytes[isBigEndian ? i + 1 : i]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return Utf16ToUtf8(units);
}

// As UTF-8, by its byte-order mark.
std::string Decode(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

std::optional<std::string> TryLoadConfigTextFromFile() {
    const auto bytes = engine::Resources::ReadText(ConfigTools::RelativeConfigPath);
    if (bytes && !bytes->empty()) return Decode(*bytes);
    Log::Warning("Could not load local Config");
    return std::nullopt;
}

std::optional<std::string> TryLoadCompressedConfigTextFromFile() {
    const auto bytes = engine::Resources::ReadText(ConfigTools::RelativeCompressedConfigPath);
    if (!bytes || bytes->empty()) {
        Log::Warning(bytes ? "Local config is empty" : "Local config not found");
        return std::nullopt;
    }
    std::string text = Decode(engine::Gzip::Decompress(*bytes));
    Log::Info("Loaded local config from compressed file.");
    return text;
}

std::shared_ptr<Config> ParseShipped(const std::string& text) {
    try {
        return std::make_shared<Config>(*JsonParser::ParseJsonToPropertyTree(text));
    } catch (const InvalidJsonFormatException&) {
        Log::Error("Corrupted config file. Check config.json.");
        throw;
    }
}

bool HasStoredPatch() {
    return Files::Exists(Stored(ConfigTools::LastPatchFilename));
}

// The counter-patch holds values of the shipped text that it was made from, so it can only undo a
// patch on a build with the same hash.
bool IsPatchForThisConfig() {
    return Prefs::GetString(ConfigTools::PatchedConfigHashKey) == ConfigTools::GetConfigHash();
}

void DisownStoredPatch() {
    Prefs::SetString(ConfigTools::PatchedConfigHashKey, "");
    Prefs::SetString(ConfigTools::LastPatchIdKey, "");
    DeleteStored(ConfigTools::RelativeCompressedConfigPath);
    DeleteStored(ConfigTools::LastCounterPatchFilename);
}

// Both files are whole on disk before either replaces its predecessor, and the preferences follow only then.
void StorePatch(std::string_view patchText, const PropertyTree& counterPatch) {
    constexpr std::string_view kNewPatch = "lastPatch.json.new";
    constexpr std::string_view kNewCounterPatch = "lastCounterPatch.json.new";
    try {
        Files::Write(Stored(kNewCounterPatch), JsonParser::GetJsonFromPropertyTree(counterPatch));
        Files::Write(Stored(kNewPatch), patchText);
        Files::Move(Stored(kNewCounterPatch), Stored(ConfigTools::LastCounterPatchFilename));
        Files::Move(Stored(kNewPatch), Stored(ConfigTools::LastPatchFilename));
        Prefs::SetString(ConfigTools::LastPatchIdKey, ConfigTools::GetChecksum(patchText));
        Prefs::SetString(ConfigTools::PatchedConfigHashKey, ConfigTools::GetConfigHash());
    } catch (const engine::FileError&) {
        // The error ends here, so MergePatch still updates the live store and the patch holds at
        // least for this run.
        Log::Error("Could not save patch on the disk because of I/O Exception");
        DeleteStored(kNewPatch);
        DeleteStored(kNewCounterPatch);
    }
}

void MergePatch(Config& live, std::string_view patchText, bool permanent) {
    // Parsing comes first, so malformed text throws before a file or tree is touched.
    const auto patch = JsonParser::ParseJsonToPropertyTree(patchText);
    PropertyTree::Tree counter;
    if (HasStoredPatch() && IsPatchForThisConfig()) {
        const std::string counterText = ReadStored(ConfigTools::LastCounterPatchFilename);
        // Without the old values the last patch could not be undone, and its leftovers would mix
        // with the new one.
        if (counterText.empty()) {
            return Log::Error("Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
        }
        counter = JsonParser::ParseJsonToPropertyTree(counterText);
    }

    // The new counter-patch must be computed before the updates below overwrite the old values.
    // Example: shipped {a:1, b:2} and last patch {a:5}, so the stored counter-patch is {a:1} and
    // live is {a:5, b:2}. A new patch {b:7} gives the counter-patch {b:2}; then counter becomes
    // {a:1, b:7}, and merging that into live restores a to 1 and sets b to 7.
    if (permanent) StorePatch(patchText, *ConfigTools::ThreeWayMerge(*patch, counter ? counter.get() : &live, &live));
    if (counter) counter->Update(*patch);
    live.Update(counter ? *counter : *patch);
}

// Marks a key that had no value before the patch. ThreeWayMerge recognises it by its text when a
// stored counter-patch comes back as the first tree.
PropertyTree::Property NullProperty() {
    return std::make_shared<JsonProperty>("null", JsonObjectType::Null);
}

}  // namespace

std::shared_ptr<Config> ConfigTools::LoadConfig(bool forceReload) {
    if (*lastLoadedConfig && !forceReload) return *lastLoadedConfig;
    const auto loaded = LoadConfigFromFile();
    // If that logged, the logger has loaded and cached a store meanwhile, and patches must reach the logger's node.
    if (!*lastLoadedConfig || forceReload) lastLoadedConfig = loaded;
    return *lastLoadedConfig;
}

void ConfigTools::ResetConfigCache() {
    lastLoadedConfig->reset();
}

std::shared_ptr<Config> ConfigTools::LoadConfigFromText(const std::optional<std::string>& configText) {
    if (!configText) return std::make_shared<Config>();
    // Outside the try below: a broken shipped text leaves nothing to fall back on, so its
    // exception reaches the caller.
    const auto config = ParseShipped(*configText);
    if (!HasStoredPatch()) return config;
    if (!IsPatchForThisConfig()) {
        DisownStoredPatch();
        return config;
    }

    try {
        config->Update(*JsonParser::ParseJsonToPropertyTree(ReadStored(LastPatchFilename)));
        return config;
    } catch (const Exception& error) {
        // Deleted before logging, since the logger may load a store itself and would otherwise
        // meet the same damaged patch.
        DeleteLastConfigPatch();
        Log::ErrorFormat("The stored config patch is damaged and has been deleted.\n{0}", error);
        // The failed update may have changed part of config, so a fresh store is built from the
        // shipped text.
        return ParseShipped(*configText);
    }
}

std::optional<std::string> ConfigTools::LoadConfigText(bool checkStreamingAssets) {
    if (checkStreamingAssets) {
        if (auto text =
                Utility::FileUtility::ReadTextFile(RelativeConfigPath, Utility::TargetDirectory::StreamingAssets))
            return text;
    }
    auto text = TryLoadConfigTextFromFile();
    if (!text) text = TryLoadCompressedConfigTextFromFile();
    // Hashes the decoded text, so neither a byte-order mark nor compression affects the result.
    if (text) isConfigFileUnchanged = ValidateHash(*text);
    return text;
}

std::string ConfigTools::GetConfigHash() {
    const engine::Type* type = ReflectionUtility::GetType("Velmora.Data.Config.ConfigHash");
    const engine::Field* field = type ? type->FindField("HashValue") : nullptr;
    return field ? field->Get(type->Create()).ToText() : std::string();
}

std::string ConfigTools::GetChecksum(std::string_view data) {
    return Utility::CryptographyUtility::MD5(data);
}

bool ConfigTools::IsHashValid() {
    return *isConfigFileUnchanged;
}

void ConfigTools::ApplyPatch(std::string_view patchText, bool permanent) {
    // The preference alone is not enough: if the patch file is gone, the same text is merged
    // again.
    if (Prefs::GetString(LastPatchIdKey) == GetChecksum(patchText) && HasStoredPatch()) {
        return Log::Info("New patch is identical to currently applied one");
    }
    const auto live = Core::Config();
    try {
        MergePatch(live ? *live : *LoadConfig(), patchText, permanent);
    } catch (const Exception& error) {
        // Not only malformed text: a duplicate key is an argument error.
        Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}", error);
    }
}

void ConfigTools::DeleteLastConfigPatch() {
    DeleteStored(LastPatchFilename);
    DeleteStored(LastCounterPatchFilename);
    Prefs::SetString(LastPatchIdKey, "");
}

PropertyTree::Tree ConfigTools::ThreeWayMerge(const PropertyTree& source, const PropertyTree* firstCheck,
                                              const PropertyTree* secondCheck) {
    const auto treeOf = [](const PropertyTree* check, std::string_view key) {
        return check ? check->GetPropertyTree(key) : nullptr;
    };
    const auto propertyOf = [](const PropertyTree* check, std::string_view key) {
        return check ? check->GetProperty(key) : nullptr;
    };

    const auto merged = std::make_shared<PropertyTree>();
    for (const auto& [key, child] : source.PropertyTrees()) {
        const auto first = treeOf(firstCheck, key);
        const auto second = treeOf(secondCheck, key);
        // A null in the first says that the second's subtree is only the last patch's addition.
        const auto firstValue = propertyOf(firstCheck, key);
        // Example: the last patch added the tree x, so its counter-patch has x as null while live
        // has x in full. A new patch with x again gets null here, not the last patch's content.
        if ((!first && !second) || (firstValue && firstValue->Value() == "null")) {
            merged->AddProperty(key, NullProperty());
        } else {
            merged->AddPropertyTree(key, ThreeWayMerge(*child, first.get(), second.get()));
        }
    }
    for (const auto& [key, unused] : source.Properties()) {
        // The first tree wins because, for a key that the last patch changed, the counter-patch
        // has the shipped value while live has the patched one. With first {a:1}, second {a:5,
        // b:2} and source {a:9, b:7, c:3}, the result is {a:1, b:2, c:null}.
        auto original = propertyOf(firstCheck, key);
        if (!original) original = propertyOf(secondCheck, key);
        merged->AddProperty(key, original ? original : NullProperty());
    }
    return merged;
}

}  // namespace Velmora::Config
