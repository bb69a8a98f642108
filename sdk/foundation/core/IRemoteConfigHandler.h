#pragma once

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Initialization {

// Brings remote changes into the configuration. Core creates the class that the "servicesFacade" node names.
class IRemoteConfigHandler : public engine::Object, public std::enable_shared_from_this<IRemoteConfigHandler> {
public:
    // Whether the services may be held back until Initialize calls back.
    virtual bool IsAwaitable() const = 0;
    // The callback may be empty. It is called once the remote configuration has arrived.
    virtual void Initialize(Action configDownloaded) = 0;
    // Must call back when done.
    virtual void Deinitialize(Action done) = 0;
};

}  // namespace Velmora::Initialization
