/*
 * Holds the advertising settings and answers which selector and which mediation provider type an
 * ad unit uses. InitializeTypes runs once to give each known result type an entry, move old
 * selector names on and apply the lock; OnValidate repeats the lock and catches a PatternSelector
 * that has turned up since. Entries are matched by the short name of the result type, whereas
 * selectors and provider sources are stored as type names and resolved by reflection at the time
 * of the query. The lookups differ in how they fail: a missing entry or empty selector throws, but
 * an unknown type name is logged and answered with a fallback or null.
 */
#include "sdk/advertising/AdvertisementsConfigNode.h"

#include "engine/core/Strings.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/advertising/AdvertisementsService.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Advertisements {
namespace {

using engine::Type;
using Entry = AdvertisementsAdUnitConfiguration;

// These three are held to PatternSelector while locking is on. Other result types may default to
// it without being locked to it.
constexpr std::array<std::string_view, 3> SelectorLockedAdUnits{"IBannerAdResult", "IInterstitialAdResult",
                                                                "IRewardedAdResult"};

bool IsAppOpenAdUnit(std::string_view resultType) {
    return resultType == "IAppOpenAdResult";
}

bool IsMoreGamesAdUnit(std::string_view resultType) {
    return resultType == "IMoreGamesAdResult";
}

// This works by exclusion, so a result type that is not named anywhere here also defaults to
// PatternSelector.
bool DefaultsToPattern(std::string_view resultType) {
    return !IsAppOpenAdUnit(resultType) && !IsMoreGamesAdUnit(resultType);
}

bool ShouldMigrateFirstReadySelector(const Entry& entry) {
    // A substring test, so the name matches with any namespace before it or generic marker after
    // it.
    return DefaultsToPattern(entry.adUnitResultType) && engine::Contains(entry.selectorType, "FirstReadySelector");
}

const std::string& TitleOf(const Entry& entry) {
    return entry.adUnitName.empty() ? entry.adUnitResultType : entry.adUnitName;
}

const Type* FindType(std::string_view typeName) {
    return ReflectionUtility::GetType(typeName);
}

// Returns the first match, or null. The pointer leads into the list itself, so adding an entry can
// invalidate it.
auto* FindEntry(auto& entries, const Type& resultType) {
    const auto found = std::ranges::find(entries, resultType.Name(), &Entry::adUnitResultType);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void Entry::Describe(engine::TypeBuilder<Entry>& type) {
    type.Field("adUnitName", &Entry::adUnitName)
        .Field("adUnitResultType", &Entry::adUnitResultType)
        .Field("selectorType", &Entry::selectorType)
        .Field("autoPrepare", &Entry::autoPrepare)
        .Field("autoPrepareOnFinished", &Entry::autoPrepareOnFinished)
        .Field("autoRetryOnPrepareFailed", &Entry::autoRetryOnPrepareFailed);
}

MediationProviderSourceSelectorAttribute::MediationProviderSourceSelectorAttribute()
    : TypeSelectorAttribute(engine::TypeOf<IMediationProviderSource>()) {
    ShortenTypeNames = true;
    // The empty choice stands for no explicit source, which HasExplicitMediationProviderSource
    // then reports as false.
    AllowEmpty = true;
}

std::string MediationProviderSourceSelectorAttribute::GetFriendlyName(std::string_view typeName) {
    constexpr std::string_view kSuffix = "MediationProviderSource";
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
    // "Sample.DummyMediationProviderSource" becomes "Dummy". A generic name ends in "<>" after the
    // replacement, so it keeps its suffix.
    const std::string name = engine::Replace(typeName.substr(typeName.rfind('.') + 1), "`1", "<>");
    if (name == "AlMaxMediationProviderSource") return "AppLovin Max";
    if (name == "LevelPlayMediationProviderSource") return "Level Play";
    return name.ends_with(kSuffix) ? name.substr(0, name.size() - kSuffix.size()) : name;
}

std::vector<std::string> MediationProviderSourceSelectorAttribute::InsertElements() const {
    std::vector<std::string> names = TypeSelectorAttribute::InsertElements();
    // The filter sits here rather than in Elements, which builds on this list, so that both leave
    // out the same types.
    std::erase_if(names, [](const std::string& name) { return engine::Contains(name, ".Tests"); });
    return names;
}

std::vector<std::string> MediationProviderSourceSelectorAttribute::Elements() const {
    // The labels keep the order and length of InsertElements, so a label and the type name it
    // stands for share a position.
    std::vector<std::string> names = InsertElements();
    for (std::string& name : names) name = GetFriendlyName(name);
    return names;
}

void AdvertisementsConfigNode::Describe(engine::TypeBuilder<AdvertisementsConfigNode>& type) {
    using Self = AdvertisementsConfigNode;
    type.Base<ConfigNode>()
        .Field("adUnitConfigs", &Self::adUnitConfigs)
        .Field("bannerRefreshTimeMs", &Self::bannerRefreshTimeMs)
        .Field("timeoutPrepareAfterMs", &Self::timeoutPrepareAfterMs)
        .Field("timeoutShowPrepareAfterMs", &Self::timeoutShowPrepareAfterMs)
        .Field("useDummyProvidersOnDevice", &Self::useDummyProvidersOnDevice)
        .Field("mediationProviderSource", &Self::mediationProviderSource, MediationProviderSourceSelectorAttribute())
        .Field("enableSelectorLocking", &Self::enableSelectorLocking)
        .Field("destroyBannersOnFocusLost", &Self::destroyBannersOnFocusLost)
        .Field("debugProviderStateChanges", &Self::debugProviderStateChanges)
        .Field("initializeTypesRun", &Self::initializeTypesRun);
}

void AdvertisementsConfigNode::InitializeTypes() {
    // The flag is set before the work, so a failure halfway is not retried. It is also a described
    // field: if it is read in as true, everything below is skipped, and finding the
    // PatternSelector is left to OnValidate.
    if (std::exchange(initializeTypesRun, true)) return;

    patternSelectorAvailable_ = FindType(PatternSelectorTypeName);
    if (!patternSelectorAvailable_) {
        Log::WarningFormat(
            "[{0}] Could not find default selector type {1}. Please make sure Pattern Selector module is included.",
            ConfigKey, PatternSelectorTypeName);
    }
    for (const Type* resultType : AdvertisementsService::GetAdResultTypes()) {
        Entry* entry = FindEntry(adUnitConfigs, *resultType);
        // The new entry is used only within this pass of the loop, since a later emplace_back may
        // move the whole list.
        if (!entry) entry = &AddEntry(*resultType);
        // Migration goes first so that the lock has the final say on the selector. It also tidies
        // an entry just added, whose default may name a PatternSelector that is not there.
        MigrateSelector(*entry);
        ForcePatternSelectorWhenLocked(*entry);
    }
}

Entry& AdvertisementsConfigNode::AddEntry(const Type& resultType) {
    return adUnitConfigs.emplace_back(Entry{.adUnitName = AdvertisementsExtensions::GetAdUnitName(resultType),
                                            .adUnitResultType = std::string(resultType.Name()),
                                            .selectorType = GetDefaultSelectorTypeNameFor(resultType.Name())});
}

void AdvertisementsConfigNode::MigrateSelector(Entry& entry) const {
    std::string& selector = entry.selectorType;
    if (!patternSelectorAvailable_) {
        // An empty selector makes GetSelectorTypeForAdUnit throw a message that says the module is
        // absent, instead of searching for a type that cannot be found.
        if (selector == PatternSelectorTypeName) selector.clear();
    } else if (ShouldMigrateFirstReadySelector(entry)) {
        selector = GetDefaultSelectorTypeNameFor(entry.adUnitResultType);
    }
    // No class has the new names either, so such an entry ends up with its kind's default.
    for (const std::string name : {"CrossPromoFirst`1", "CrossPromoLast`1"}) {
        // Only the full old name matches: "Velmora.Advertisements.CrossPromoFirst`1" becomes
        // "Velmora.Advertisements.Selectors.CrossPromoFirst`1". An entry that already has the new
        // name is left alone.
        if (selector == "Velmora.Advertisements." + name) selector = "Velmora.Advertisements.Selectors." + name;
    }
}

void AdvertisementsConfigNode::ForcePatternSelectorWhenLocked(Entry& entry) const {
    // IsSelectorLocked is false while the PatternSelector is unavailable, so an entry is never
    // forced to a type that was not found.
    if (!IsSelectorLocked(entry.adUnitResultType) || entry.selectorType == PatternSelectorTypeName) return;
    Log::WarningFormat("[{0}] Selector for {1} is locked to PatternSelector. Resetting to default {2}.", ConfigKey,
                       TitleOf(entry), PatternSelectorTypeName);
    entry.selectorType = PatternSelectorTypeName;
}

void AdvertisementsConfigNode::OnValidate() {
    // The availability is not a described field and InitializeTypes may return early, so it is
    // looked up here for as long as it is false. This has to precede the lock below, which depends
    // on it.
    if (!patternSelectorAvailable_ && FindType(PatternSelectorTypeName)) {
        patternSelectorAvailable_ = true;
        Log::InfoFormat("[{0}] PatternSelector detected. Locked ad unit selectors will default to {1}.", ConfigKey,
                        PatternSelectorTypeName);
    }
    InitializeTypes();
    if (!enableSelectorLocking || !patternSelectorAvailable_) return;

    for (Entry& entry : adUnitConfigs) {
        ForcePatternSelectorWhenLocked(entry);
        // Locked entries have just been corrected, so this warning reaches only the unlocked kinds
        // that default to PatternSelector. Their choice is reported but kept.
        if (DefaultsToPattern(entry.adUnitResultType) && entry.selectorType != PatternSelectorTypeName) {
            Log::WarningFormat(
                "[{0}] Selector for {1} is set to '{2}'. PatternSelector is required; please switch to {3}.", ConfigKey,
                TitleOf(entry), entry.selectorType, PatternSelectorTypeName);
        }
    }
}

bool AdvertisementsConfigNode::IsSelectorLocked(std::string_view adUnitResultType) const {
    return patternSelectorAvailable_ && enableSelectorLocking &&
           std::ranges::count(SelectorLockedAdUnits, adUnitResultType) > 0;
}

// The caller gets a copy, so changing it does not alter the config. A type without an entry gets a
// default-constructed one, whose names and selector are not filled in.
Entry AdvertisementsConfigNode::GetConfigForAdUnit(const Type& resultType) const {
    if (const Entry* entry = FindEntry(adUnitConfigs, resultType)) return *entry;
    Log::InfoFormat("[AdvertisementsConfigNode] No config found for {0}, default will be used.", resultType.Name());
    return {};
}

std::string AdvertisementsConfigNode::GetDefaultSelectorTypeNameFor(std::string_view adUnitResultType) {
    if (IsAppOpenAdUnit(adUnitResultType)) return AppOpenSelectorTypeName;
    return IsMoreGamesAdUnit(adUnitResultType) ? MoreGamesSelectorTypeName : PatternSelectorTypeName;
}

const Type* AdvertisementsConfigNode::GetSelectorTypeForAdUnit(const Type& resultType) const {
    const Entry* entry = FindEntry(adUnitConfigs, resultType);
    const std::string where = engine::Concat(" for type ", resultType.FullName(), " in ", Key());
    // A missing entry or an empty selector stops the caller with an exception. Only a name that is
    // set but cannot be resolved goes on to the fallback.
    if (!entry) throw Exception("No config found" + where);
    if (entry->selectorType.empty()) {
        throw Exception(patternSelectorAvailable_
                            ? engine::Format("No selector type set. PatternSelector ({0}) is the default.{1}",
                                             PatternSelectorTypeName, where)
                            : "PatternSelector not available and no selector type set" + where);
    }
    if (const Type* type = FindType(entry->selectorType)) return type;

    const Type* fallback = FindType(GetDefaultSelectorTypeNameFor(entry->adUnitResultType));
    // The second try matters for app-open and more-games units, whose own default may be missing.
    // For the other kinds it repeats the same lookup. The result can still be null, so callers
    // have to check it.
    if (!fallback) fallback = FindType(PatternSelectorTypeName);
    Log::ErrorFormat(fallback ? "[Advertisements:{0}] Could not find selector type {1}, returning default {2}"
                              : "[Advertisements:{0}] Could not find selector type {1} and PatternSelector is not "
                                "available. Please set a valid selector.",
                     "GetSelectorTypeForAdUnit", entry->selectorType, fallback);
    return fallback;
}

bool AdvertisementsConfigNode::HasExplicitMediationProviderSource() const {
    return !engine::IsBlank(mediationProviderSource);
}

// Null covers three cases: no source set, which is not logged, a name that cannot be found, and a
// type that does not implement the interface. The last two log an error.
const Type* AdvertisementsConfigNode::GetMediationProviderSourceType() const {
    constexpr const char* kOperation = "GetMediationProviderSourceType";
    if (!HasExplicitMediationProviderSource()) return nullptr;

    const Type* type = FindType(mediationProviderSource);
    if (!type) {
        Log::ErrorFormat("[Advertisements:{0}] Could not find mediation provider source type {1}.", kOperation,
                         mediationProviderSource);
    } else if (!type->IsA(engine::TypeOf<IMediationProviderSource>())) {
        Log::ErrorFormat("[Advertisements:{0}] Type {1} does not implement {2}.", kOperation, mediationProviderSource,
                         "IMediationProviderSource");
        return nullptr;
    }
    return type;
}

const Type* AdvertisementsConfigNode::GetMediationProviderTypeForAdUnit(const Type& adResultType) const {
    constexpr const char* kOperation = "GetMediationProviderTypeForAdUnit";
    const Type* sourceType = GetMediationProviderSourceType();
    if (!sourceType) return nullptr;

    // Declared outside the try so that the handler can tell the two failures apart: still null
    // means that creating the source failed, otherwise it was the source that failed to resolve
    // the ad type.
    std::shared_ptr<IMediationProviderSource> source;
    try {
        // A new source is created on each call and shared only for its duration, so it carries no
        // state from one ad unit to the next.
        source = sourceType->Create().Share<IMediationProviderSource>();
        return source->GetProviderType(adResultType);
    } catch (const std::exception& error) {
        if (source) {
            Log::ErrorFormat("[Advertisements:{0}] Mediation provider source {1} failed resolving {2}. {3}", kOperation,
                             sourceType, adResultType.Name(), error);
        } else {
            Log::ErrorFormat("[Advertisements:{0}] Failed to create mediation provider source {1}. {2}", kOperation,
                             sourceType, error);
        }
        return nullptr;
    }
}

}  // namespace Velmora::Advertisements
