/*
 * Answers the game's consent requests on a later turn of the main-thread queue rather than within
 * the call. A first-layer request is settled by the first of these that applies: a "fail" or
 * "nothing" setting, the choices in consent.json, an automatic answer, and last the screen. Ask
 * joins requests that arrive while a screen is open, so one answer from the player is stored once
 * and sent to all the waiting listeners. The rule set is a mere flag that changes none of this.
 */
#include "desktop/services/ConsentStandIn.h"

#include "desktop/Automation.h"
#include "desktop/services/StandIn.h"
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/os/Files.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace desktop {
namespace {

using Listener = ConsentStandIn::Listener;

// By the number of the popup layout.
constexpr std::array kLayouts = {"Center", "Sheet", "Bottom", "Center", "Fullscreen"};

const JsonValue& Settings() {
    return StandIn::Settings("consent");
}

Path ChoicesFile() {
    return Paths::Data() / "consent.json";
}

ConsentChoices AllServices(bool allowed) {
    ConsentChoices choices;
    for (const JsonValue& service : Settings()["services"].Items()) choices[service["id"].AsString()] = allowed;
    return choices;
}

// None until the player has answered for every service.
std::optional<ConsentChoices> StoredChoices() {
    // A missing or malformed file becomes a value without answers, so it reads like a first run.
    const JsonValue stored = JsonValue::TryParse(Files::TryRead(ChoicesFile()).value_or("")).value_or(JsonValue());
    // The ids come from the settings, not from the file. If the settings list "a" and "b" and the
    // file holds just "a", the result is none, so a newly listed service makes the player answer
    // again. Ids that are no longer listed are dropped.
    ConsentChoices choices = AllServices(false);
    for (auto& [id, allowed] : choices) {
        if (!stored[id].IsBool()) return std::nullopt;
        allowed = stored[id].AsBool();
    }
    return choices;
}

void Store(const ConsentChoices& choices) {
    try {
        Files::Write(ChoicesFile(), JsonValue::Object({choices.begin(), choices.end()}).ToString(true));
    } catch (const FileError& error) {
        Console::Warning(std::string("The consent choices hold for this run only: ") + error.what());
    }
}

// An allowed service "a" is sent as a consents entry with templateId "a" and status true. Empty
// choices still make a valid response, with an empty consents list.
void Respond(Listener& listener, const ConsentChoices& choices) {
    JsonValue consents = JsonValue::Array();
    for (const auto& [id, allowed] : choices)
        consents.Add(JsonValue::Object({{"templateId", id}, {"status", allowed}}));
    listener.ResponseReceived(JsonValue::Object({{"consents", consents}, {"shouldCollectConsent", false}}).ToString());
}

// What the settings, or else a program that plays the game, answer in the player's place.
std::optional<bool> AutomaticAnswer() {
    // The setting outranks the Automation option; any other text than these two falls through to
    // it.
    const std::string answer = Settings()["answer"].AsString();
    if (answer == "accept" || answer == "refuse") return answer == "accept";
    if (*Automation::consent == ConsentAnswer::Ask) return std::nullopt;
    return *Automation::consent == ConsentAnswer::Accept;
}

}  // namespace

void ConsentStandIn::Describe(TypeBuilder<ConsentStandIn>& type) {
    type.Base<CoreUsercentrics>();
}

void ConsentStandIn::ShowFirstLayerIfNeeded(std::shared_ptr<Listener> listener, bool pauseEngine, int popupLayout,
                                            bool forceDisplay) {
    StandIn::Record("consent showFirstLayerIfNeeded");
    // The cast turns a negative number into a huge one, so a single comparison covers both ends:
    // -1 and 5 both become layout 0.
    const std::size_t layout = static_cast<std::size_t>(popupLayout) < kLayouts.size() ? popupLayout : 0;
    StandIn::AnswerLater([=, this] {
        const std::string answer = Settings()["answer"].AsString();
        if (answer == "fail") return listener->ResponseFailed("The consent platform is not available.");
        if (answer == "nothing") return Respond(*listener, {});

        // A forced display skips the stored and the automatic answer, but not the two settings
        // above.
        if (!forceDisplay) {
            if (const auto stored = StoredChoices()) return Respond(*listener, *stored);
            if (const auto allowed = AutomaticAnswer()) {
                Store(AllServices(*allowed));
                return Respond(*listener, AllServices(*allowed));
            }
        }
        Ask(listener, {.layout = kLayouts[layout], .freezesGame = pauseEngine});
    });
}

void ConsentStandIn::ShowSecondLayer(std::shared_ptr<Listener> listener, bool pauseEngine) {
    StandIn::Record("consent showSecondLayer");
    StandIn::AnswerLater(
        [=, this] { Ask(listener, {.layout = kLayouts[0], .showsChoices = true, .freezesGame = pauseEngine}); });
}

void ConsentStandIn::Ask(std::shared_ptr<Listener> listener, ConsentScreen::Request request) {
    // The screen already open keeps its own layout and freezing; those of this later request are
    // dropped.
    if (!waiting_.empty()) return waiting_.push_back(std::move(listener));

    request.choices = StoredChoices().value_or(AllServices(false));
    request.answered = [this](const ConsentChoices& choices) {
        Store(choices);
        // The list is emptied before the listeners run, so one that asks again from its callback
        // opens a new screen and does not change the list being walked.
        for (const auto& asker : std::exchange(waiting_, {})) Respond(*asker, choices);
    };
    // The listener joins the list only after the screen has opened. Were it added first, a failure
    // would leave the list filled, and later requests would wait for a screen that is not there.
    if (Guard("the consent screen", [&] { ConsentScreen::Open(std::move(request)); })) {
        waiting_.push_back(std::move(listener));
    } else {
        listener->ResponseFailed("The consent screen cannot be shown.");
    }
}

void ConsentStandIn::CheckCountryAndRegion(std::shared_ptr<Listener> listener) {
    StandIn::Record("consent checkCountryAndRegion");
    StandIn::AnswerLater([listener] {
        const JsonValue& place = StandIn::Settings("location");
        // A non-empty error in the settings wins over the country and region.
        if (const std::string error = place["error"].AsString(); !error.empty())
            return listener->GetLocalizationFailed(error);
        listener->GetLocalizationSucceeded(place["country"].AsString(), place["region"].AsString());
    });
}

void ConsentStandIn::Reinitialize(const std::string& ruleSetId) {
    StandIn::Record("consent reinitialize " + ruleSetId);
    usingAlternativeRuleSet_ = true;
}

void ConsentStandIn::ResetRuleSet() {
    StandIn::Record("consent resetRuleSet");
    usingAlternativeRuleSet_ = false;
}

}  // namespace desktop
