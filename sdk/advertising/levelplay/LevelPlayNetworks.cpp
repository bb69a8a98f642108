/*
 * Holds the fixed table that ties networks to their consent identifiers, and reads and writes the
 * list of adapter versions as JSON. SetAdapterList writes the file while building, and AdapterList
 * reads it back through the resource system, so the two path constants have to keep pointing at
 * the same file.
 */
#include "sdk/advertising/levelplay/LevelPlayNetworks.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/files/FileUtility.h"
#include "sdk/foundation/json/Json.h"

namespace Velmora::Advertisements::LevelPlay {

using Adapters = std::vector<LevelPlayAdapterVersionInfo>;

// The table has static storage, so the returned span and its string views stay valid after the
// call.
std::span<const LevelPlayConsentMappingEntry> LevelPlayConsentMapping::ConsentMappings() {
    static constexpr LevelPlayConsentMappingEntry kMappings[] = {
        {"AdMob", "r7rvuoyDz", ""},
        {"AppLovin", "fHczTMzX8", "GV1301"},
        {"APS", "IUyljv4X5", "GV793"},
        {"BidMachine", "t4800ChaZVtBVR", "GVL736"},
        {"Bigo", "fcn0BvY5_U3k6G", "GV16831"},
        {"Chartboost", "IEbRp3saT", "GV2898"},
        {"Facebook", "ax0Nljnj2szF_r", "GV89"},
        {"Fyber", "H17alcVo_iZ7", ""},
        {"HyprMx", "ROCBK21nx", ""},
        {"InMobi", "ykdq8J5a9MExGT", "GVL333"},
        {"Line", "HDZy5SBI8bwYro", "GV3214"},
        {"Mintegral", "E6AgqirYV", "GVL867"},
        {"MobileFuse", "VPSyZyTbYPSHpF", ""},
        {"Moloco", "p0b03PgiffqmVQ", "GVL807"},
        {"MyTarget", "S0i4seKvH", ""},
        {"Ogury", "rJ-vecVo_s-m", "GVL31"},
        {"Pangle", "HWSNU_Ll1", "GV3100"},
        {"PubMatic", "Bym-eqViuo-X", "GVL76"},
        {"Smaato", "Byt-l54i_i-Q", "GVL82"},
        {"SuperAwesome", "cVnfHUEmleZO11", ""},
        {"EngineAds", "hpb62D82I", "GV3234"},
        {"Verve", "5bv4OvSwoXKh-G", "GVL512"},
        {"Voodoo", "iGwWBJMR9A6lHj", ""},
        {"Vungle", "EMD3qUMa8", "GVL667"},
        {"Yandex", "gHY2exdu", ""},
        {"YSO", "Wi06FXMOG3cl0M", ""},
    };
    return kMappings;
}

void LevelPlayAdapterVersionInfo::Describe(engine::TypeBuilder<LevelPlayAdapterVersionInfo>& type) {
    type.Field("name", &LevelPlayAdapterVersionInfo::name).Field("version", &LevelPlayAdapterVersionInfo::version);
}

Adapters LevelPlayAdapterVersionInfo::AdapterList() {
    // The load path has no extension, so it is added here, giving
    // Core/LevelPlayAdapterVersions.json. A resource that cannot be read becomes an empty text.
    const std::string text = engine::Resources::ReadText(std::string(ResourceLoadPath) + FileExtension).value_or("");
    // Blank text is not handed to the parser. Both that case and a null result from the parser end
    // as an empty list, so callers need not tell them apart.
    const auto adapters = engine::IsBlank(text) ? nullptr : Json::DeserializeFromString<Adapters>(text);
    return adapters ? *adapters : Adapters();
}

void LevelPlayAdapterVersionInfo::SetAdapterList(Adapters adapters) {
    // The list is taken by value, so the caller's order is untouched. Sorting makes the file
    // independent of the order in which differently named adapters were collected, and entries
    // with the same name keep their relative order.
    std::ranges::stable_sort(adapters, {}, &LevelPlayAdapterVersionInfo::name);
    Utility::FileUtility::WriteTextFile(RelativeFilePath, Json::SerializeToString(adapters, true),
                                        Utility::TargetDirectory::DataPath);
}

}  // namespace Velmora::Advertisements::LevelPlay
