#pragma once

#include "engine/core/Ref.h"
#include "sdk/crosspromo/model/AdData.h"
#include "sdk/foundation/collections/OrderedMap.h"

namespace Velmora::CrossPromo {

class IClickTarget;

// Keeps the creatives of one kind of ad, and hands them out.
class IAdUnitController : public engine::Object {
public:
    virtual void Initialize() {}
    virtual void Deinitialize() {}

    // Whether it has ever been given data.
    virtual bool IsAvailable() const = 0;
    // New creatives go behind the old ones.
    virtual void SetWaterfallsData(std::vector<WaterfallEntry> entries) = 0;

    // A placement without a queue is served from the default one.
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

class IFullscreenAdController {
public:
    virtual ~IFullscreenAdController() = default;
    virtual bool IsCurrentlyDisplayingFullscreenAd() const = 0;
};

// By bundle identifier.
using AdInfoMap = OrderedMap<std::string, AdInfoPtr>;

class IMoreGamesController {
public:
    virtual ~IMoreGamesController() = default;
    virtual void SetMoreGamesData(const std::string& contentUrl, std::shared_ptr<AdInfoMap> adInfos) = 0;
    virtual void SetClickTarget(std::shared_ptr<IClickTarget> target) = 0;
};

}  // namespace Velmora::CrossPromo
