#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace Velmora::TesterGUI {

enum class RemoteFlagState { Unspecified, Enabled, Disabled };

// Reads the remote switch that turns the overlay on or off. Once it has an answer, it does not fetch again.
class FirebaseRemoteEnableCheck : public engine::Object {
public:
    static constexpr const char* FirebaseKey = "testergui_enabled";
    static constexpr const char* PreLog = "[TesterGUI:FirebaseRemoteEnableCheck]";
    static constexpr int FirebaseTimeoutMs = 3500;

    // Fails if the fetch does.
    engine::Task<RemoteFlagState> CheckIfRemoteDisabled();

private:
    bool didCheck_ = false;
    RemoteFlagState remoteValue_ = RemoteFlagState::Unspecified;
};

}  // namespace Velmora::TesterGUI
