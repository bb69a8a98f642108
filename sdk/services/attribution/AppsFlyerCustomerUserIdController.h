#pragma once

#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/services/OptionalServices.h"
#include "sdk/services/attribution/AppsFlyerConfigNode.h"

namespace Velmora::Attribution {

// Finds the id by which the publisher knows this user: from the game services, within a time limit, or from the game.
class AppsFlyerCustomerUserIdController : public engine::Object {
public:
    // The id is empty if there is none.
    using Callback = std::function<void(const std::string& customerUserId)>;
    static constexpr float GameServicesCustomerUserIdTimeoutSeconds = 15;

    void Initialize(std::shared_ptr<AppsFlyerConfigNode> configNode, Callback callback);
    void Deinitialize();
    void SetCustomUserId(const std::string& customUserId, bool appsFlyerIsStartingOrStarted) const;

private:
    void AskGameServices();
    void OnLogInSuccessful();
    void OnLogInFailed();
    void OnTimeout();
    void ResolveWithPlayerId();
    void Resolve(const std::string& id);
    void CancelTimeout();

    std::shared_ptr<AppsFlyerConfigNode> configNode_;
    std::shared_ptr<GameServices::IGameServicesService> gameServicesService_;
    std::shared_ptr<Engine::IEngineHostService> engineHostService_;
    bool gameServicesCustomerUserIdResolved_ = false;
    std::optional<engine::Token> gameServicesCustomerUserIdTimeoutCallback_;
    Callback customerUserIdResolvedCallback_;
};

}  // namespace Velmora::Attribution
