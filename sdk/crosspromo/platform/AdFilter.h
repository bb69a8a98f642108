#pragma once

#include <set>
#include <string>
#include <tuple>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::CrossPromo {

// Names a promoted game. Only the two identifiers take part in comparisons.
struct AdFilterArgs {
    bool operator==(const AdFilterArgs& other) const { return Key() == other.Key(); }
    bool operator<(const AdFilterArgs& other) const { return Key() < other.Key(); }
    std::tuple<const std::string&, const std::string&> Key() const { return {bundleId, numericId}; }

    std::string bundleId;
    std::string numericId;
    std::string advertisingIdentifier;
    std::string idfv;
    std::string name;
};

// Keeps games that the player already has from being promoted. The service takes the first registered class.
class IAdFilter {
public:
    static void Describe(engine::TypeBuilder<IAdFilter>&) {}
    virtual ~IAdFilter() = default;

    virtual void Initialize() {}
    virtual void Deinitialize() {}
    virtual bool IsTargetAppNotInstalled(const AdFilterArgs& args) const = 0;
    // From now on that game counts as installed.
    virtual void AddToFilter(const AdFilterArgs& args) = 0;

    // For platforms that find games by their link scheme.
    virtual bool CanShowAd(const AdFilterArgs& args) const = 0;
    virtual std::string GetIosSchema(const AdFilterArgs& args) const = 0;
};

// The same question for use without the service. A failure counts as not installed.
class LocalAdFilter {
public:
    bool CanShowAd(const AdFilterArgs& args) const { return IsTargetAppNotInstalled(args); }
    bool IsTargetAppNotInstalled(const AdFilterArgs& args) const;
    std::string GetIosSchema(const AdFilterArgs& args) const { return "tarnwick" + args.numericId; }
    [[noreturn]] void AddToFilter(const AdFilterArgs& args);
};

namespace Android {

// Asks the package manager, anew each time.
class AdFilterAndroid final : public IAdFilter {
public:
    bool IsTargetAppNotInstalled(const AdFilterArgs& args) const override;
    void AddToFilter(const AdFilterArgs& args) override { additionalFilter_.insert(args); }
    const std::set<AdFilterArgs>& AdditionalFilter() const { return additionalFilter_; }

    bool CanShowAd(const AdFilterArgs&) const override { return false; }
    std::string GetIosSchema(const AdFilterArgs&) const override { return {}; }

private:
    std::set<AdFilterArgs> additionalFilter_;
};

}  // namespace Android

}  // namespace Velmora::CrossPromo
