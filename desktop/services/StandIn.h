#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/JsonValue.h"
#include "sdk/services/EventData.h"

namespace desktop {

// What the stand-ins of outside SDKs share. None of them sends anything off the machine.
class StandIn {
public:
    // One section of assets/settings/standins.json, with standins.json of the save folder laid over it.
    static const engine::JsonValue& Settings(std::string_view section);
    // Lays more JSON over the settings, field by field.
    static void OverrideSettings(std::string_view json);

    // Calls back on a later frame, even while game time stands still.
    static void AnswerLater(std::function<void()> answer);

    // The latest calls that the stand-ins received, oldest first, each as "analytics setConsent true".
    static const std::deque<std::string>& Calls();
    static void Record(std::string call);
    // Records "<sdk> <name> key=value ...", and tells whoever is playing the game.
    static void RecordEvent(std::string_view sdk, const std::string& name, const std::string& details);

    // " key=value" for each entry.
    template <class Map>
    static std::string Describe(const Map& parameters) {
        std::string text;
        for (const auto& [key, value] : parameters) text += " " + key + "=" + Velmora::ToString(value);
        return text;
    }
};

}  // namespace desktop
