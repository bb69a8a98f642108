/*
 * Holds the settings and the call log that the replacements of outside SDKs share. The settings
 * load at first use, from the game's own file with the player's laid over it, and later overrides
 * change them in memory alone. Answers pass through the main-thread queue, so callers see a delay
 * as with a real SDK.
 */
#include "desktop/services/StandIn.h"

#include "desktop/Automation.h"
#include "engine/assets/Resources.h"
#include "engine/async/MainThread.h"
#include "engine/core/Console.h"
#include "engine/core/Static.h"
#include "engine/os/Files.h"

using namespace engine;

namespace desktop {
namespace {

// When the log is full, the oldest call makes room for the new one.
constexpr std::size_t kRememberedCalls = 1024;

Static<std::optional<JsonValue>> settings;
Static<std::deque<std::string>> calls;

// Objects merge key by key, and anything else, lists and null included, replaces what was there.
// Laying {"a":{"x":5}} over {"a":{"x":1,"y":2}} gives {"a":{"x":5,"y":2}}.
JsonValue Merged(JsonValue base, const JsonValue& over) {
    if (!base.IsObject() || !over.IsObject()) return over;
    for (const auto& [key, value] : over.Members()) base.Set(key, Merged(base[key], value));
    return base;
}

JsonValue& AllSettings() {
    if (*settings) return **settings;
    settings = JsonValue::Parse(Resources::ReadText("settings/standins.json").value_or("{}"));

    const Path ownFile = Paths::Data() / "standins.json";
    if (const auto text = Files::TryRead(ownFile)) {
        // A broken file of the player costs a warning, and the game's own settings stand.
        if (const auto own = JsonValue::TryParse(*text); own && own->IsObject()) {
            settings = Merged(**settings, *own);
        } else {
            Console::Warning(ownFile.string() + " is not a JSON object, and is ignored.");
        }
    }
    return **settings;
}

}  // namespace

// The reference points into the shared settings, which an override replaces, so take the values
// out and do not keep it.
const JsonValue& StandIn::Settings(std::string_view section) {
    return AllSettings()[section];
}

void StandIn::OverrideSettings(std::string_view json) {
    AllSettings() = Merged(AllSettings(), JsonValue::Parse(json));
}

// Two turns of the queue, so that even a call made during the SDK's start is answered after a whole frame.
void StandIn::AnswerLater(std::function<void()> answer) {
    MainThread::Post([answer = std::move(answer)] { MainThread::Post(answer); });
}

const std::deque<std::string>& StandIn::Calls() {
    return *calls;
}

void StandIn::Record(std::string call) {
    if (calls->size() == kRememberedCalls) calls->pop_front();
    calls->push_back(std::move(call));
}

void StandIn::RecordEvent(std::string_view sdk, const std::string& name, const std::string& details) {
    // No space is added before the details; text from Describe brings its own.
    Record(std::string(sdk) + " " + name + details);
    (*Automation::analyticsEvent)(name);
}

}  // namespace desktop
