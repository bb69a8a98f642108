/*
 * Stores a provider's state, and logs and announces its changes. SetState notifies the listeners,
 * while SetStateWithoutNotify only logs and stores.
 */
#include "sdk/advertising/model/AdState.h"

#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements {

std::string IAdState::ToString() const {
    return ShortName(typeid(*this));
}

void StateEventBase::SetState(AdState newState) {
    // Logged before the new state is stored, because LogStateChange compares it with the old one.
    if (AdvertisementsExtensions::DebugProviderStateChanges()) LogStateChange(newState);
    // Stored before the listeners run, so that they already read the new value from State().
    state_ = newState;
    try {
        StateChanged(newState);
    } catch (const InvalidOperationException& error) {
        // Exceptions of other kinds reach the caller, with the state already changed.
        Log::ErrorFormat("[Advertisements:{0}] Exception captured {1}", *this, error);
    }
}

void StateEventBase::SetStateWithoutNotify(AdState newState) {
    Log::InfoFormat("[Advertisements:{0}] : {1} : {2}: was {3} [silent state change]", *this, "SetState", newState,
                    state_);
    state_ = newState;
}

void StateEventBase::LogStateChange(AdState newState) const {
    // These three states get a line with the subscriber count in addition to one of the two lines
    // below.
    if (newState == AdState::WillShow || newState == AdState::Showing || newState == AdState::Finished) {
        Log::InfoFormat("[Advertisements:{0}] SetState {1} subscribers={2}", *this, newState, StateChanged.Count());
    }
    if (newState == state_) {
        Log::InfoFormat("[Advertisements:{0}] Warning, state was already {1}", *this, newState);
    } else {
        Log::InfoFormat("[Advertisements:{0}] {1} -> setting state {2} ", *this, "SetState", newState);
    }
}

}  // namespace Velmora::Advertisements
