#pragma once

#include "engine/async/Task.h"
#include "sdk/advertising/model/IAdUnitProvider.h"

namespace Velmora::Advertisements {

// Chooses the provider of each impression of one ad unit. The configuration names its class.
class ISelector : public engine::Object, public std::enable_shared_from_this<ISelector> {
public:
    static void Describe(engine::TypeBuilder<ISelector>&) {}

    // Called once, before anything else, with the kind of ad that it will choose for.
    virtual void PrepareAdUnit(const engine::Type& /*resultType*/) {}

    // One of the candidates, which need not be ready, or null. `immediate` means that a show is waiting.
    virtual engine::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                                     engine::CancellationToken cancellationToken) = 0;
    // At the end of every show, before the unit's Finished event.
    virtual void OnFinished(const IAdResult& result) = 0;

    std::string ToString() const { return ShortName(typeid(*this)); }
};

}  // namespace Velmora::Advertisements
