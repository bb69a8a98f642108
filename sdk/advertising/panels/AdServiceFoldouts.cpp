/*
 * Fills four tester panels from services that are looked up when each panel is filled. The
 * app-open panel polls its service on a timer, whereas the pattern panel redraws when
 * PatternSelector raises its event, and each pattern's labels follow their player's steps.
 * Required breaks off a panel whose service is absent; the user journey panel falls back on a
 * second service instead, and stays empty if there is neither.
 */
#include "sdk/advertising/panels/AdServiceFoldouts.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "sdk/advertising/IUserJourneyService.h"
#include "sdk/advertising/appopen/AppOpenAdsService.h"
#include "sdk/advertising/google/GoogleMobileAdsService.h"
#include "sdk/advertising/selectors/pattern/PatternSelector.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/revenue/IBusinessLogicService.h"

using engine::Format;
using engine::ToText;

namespace Velmora::TesterGUI {
namespace {

using namespace Advertisements;
using namespace Advertisements::Selectors;
using AppOpen::AppOpenAdsService;

constexpr int kRefreshMs = 500;
constexpr double kSimulatedPrice = 2;

// The overlay shows the failure in the panel's place.
template <class T>
std::shared_ptr<T> Required() {
    // Callers can use the result without a null test, because a missing service leaves by the
    // exception.
    if (auto service = Core::GetService<T>()) return service;
    throw InvalidOperationException(ShortName(typeid(T)) + " is not running.");
}

std::string Lower(bool value) {
    return value ? "true" : "false";
}

// Both waits must be over, so the longer one counts. With a minimum of 30 and 12 seconds since the
// last show, 18 are left; with a minimum of 10 and 4 seconds since the last full-screen ad, 6 are
// left; the result is 18.
int SecondsToNextAd(const AppOpenAdsService& service) {
    // A negative elapsed time counts as 0, so it can't lengthen the wait: a minimum of 30 and -1
    // elapsed leave 30, not 31. Once the minimum has passed, the result stays at 0.
    const auto left = [](int minimum, int since) { return std::max(0, minimum - std::max(0, since)); };
    return std::max(left(service.MinimumTimeBetweenAds(), service.TimeSinceLastShowInSeconds()),
                    left(service.MinimumTimeAfterFullscreenAd(), service.TimeSinceLastFullscreenAdHiddenInSeconds()));
}

std::string PatternText(const PatternEntryPlayer& player) {
    std::string text;
    for (int index = 0; const char letter : player.PatternString()) {
        // The index is compared first and advanced afterwards. For the pattern "ABC" at index 1,
        // only B is put in brackets and coloured green.
        text += Format(index++ == player.Index() ? "[<color=green>{0}</color>] " : "{0} ", letter);
    }
    return text + " " + engine::Value::Of(player.CurrentStep()).ToText();
}

void DrawPlayer(IElementFactory& factory, const PlayerPtr& player, bool isCurrent) {
    const LabelPtr title = factory.AddLabel("");
    const LabelPtr pattern = factory.AddLabel("");
    // The player is captured as a plain pointer because this function is stored in the player's
    // own event: a shared pointer there would make the player keep itself alive.
    const auto redraw = [title = title.get(), pattern = engine::Ref(pattern.get()), player = player.get(), isCurrent] {
        title->SetText(Format("{0}Pattern {1}{2} Index: {3} loop: {4} ", isCurrent ? "[" : "", player->Name(),
                              isCurrent ? "]" : "", player->Index(), player->Loop()));
        if (pattern) pattern->SetText(PatternText(*player));
    };
    player->OnStepChanged.Add(title, redraw);
    // Both labels were created empty, so this call gives them their first text.
    redraw();
    // The button shares ownership of the player, so a click can still advance it after the
    // selector has let go of it.
    factory.AddButton("Advance Player", [player] { player->AdvanceStep(); });
}

void DrawUnit(IElementFactory& factory, const IPatternParameterProvider& parameters) {
    const SelectorData& data = parameters.Data();
    const PlayerPtr current = parameters.CurrentPlayer();
    // Each redraw builds the rows anew, so the old ones must go first or they would appear twice.
    factory.Clear();
    factory.AddValueLabel("Timeout", Format("{0}ms", data.timeoutMs));
    factory.AddValueLabel("Current Pattern Player", (current ? current->Name() : "No") + " pattern");
    factory.AddValueLabel("DefaultPattern", data.defaultPattern);
    factory.AddValueLabel("Payer Pattern Mechanism On", ToText(data.payerPatternOn));
    factory.AddValueLabel("Is Paying user", ToText(parameters.DidUserBuySomething()));
    if (data.payerPatternOn) factory.AddValueLabel("Payer Pattern", data.payerPattern);
    factory.AddValueLabel("Ecpm Mechanism On", ToText(data.ecpmOn));
    if (data.ecpmOn) factory.AddValueLabel("Ecpm threshold", ToText(data.ecpmThreshold));
    factory.AddValueLabel("Persistence across sessions", ToText(data.persistData));

    // The default pattern comes first, and the payer's only while that mechanism is on. Null
    // players are skipped, and the title of the one that is current gets brackets.
    for (const PlayerPtr& player :
         {parameters.DefaultPatternPlayer(), data.payerPatternOn ? parameters.PayerPatternPlayer() : nullptr}) {
        if (player) DrawPlayer(factory, player, player == current);
    }
}

// A unit keeps its sub-panel from one redraw to the next, so that it stays open while its ads go by.
class PatternList {
public:
    explicit PatternList(IElementFactory& factory) : factory_(factory) {}

    void DrawPatterns() {
        // Sub-panels are rebuilt when there are none yet or when the number of units differs;
        // otherwise only their content is redrawn. With an empty dictionary units_ stays empty
        // too, so each call shows the hint again.
        if (units_.empty() || units_.size() != PatternSelector::ParameterDict->size()) Rebuild();
        for (const auto& [adUnit, parameters] : *PatternSelector::ParameterDict)
            DrawUnit(*units_.at(adUnit), *parameters);
    }

private:
    void Rebuild() {
        factory_.Clear();
        if (PatternSelector::ParameterDict->empty()) {
            factory_.AddLabel("No patterns loaded");
            factory_.AddLabel(
                "This can happen when no ad units were prepared (list populates when an ad unit starts to load.");
            return;
        }
        factory_.AddLabel("Loaded Patterns:");
        for (const auto& [adUnit, parameters] : *PatternSelector::ParameterDict) {
            // Remembered by unit so that later redraws find the same sub-panel. DrawUnit clears
            // only that sub-panel, not the whole list.
            units_[adUnit] = &factory_.AddSubFactory(parameters->AdUnit());
        }
        // Added on each rebuild, because the Clear above also removed the earlier buttons. Without
        // the revenue service there are none.
        if (const auto revenue = Core::GetService<BusinessLogic::IBusinessLogicService>()) AddPayerButtons(revenue);
    }

    void AddPayerButtons(const std::shared_ptr<BusinessLogic::IBusinessLogicService>& revenue) {
        factory_.AddLabel("Simulate payer");
        factory_.AddButton("Simulate Purchase", [this, revenue] {
            revenue->TrackCustomPurchase(kSimulatedPrice, "TEST", "TEST_simulated_purchase");
            factory_.LogResult(Format("This user has just spent {0}usd", kSimulatedPrice));
        });
        factory_.AddButton("Clear Purchase Status", [this, revenue] {
            // With no purchase status there is nothing to clear, but the panel is still redrawn
            // and the message shown.
            if (const auto status = revenue->PurchaseStatus()) status->ClearPurchaseStatus();
            // Redrawn at once, so that the "Is Paying user" rows show the current answer.
            DrawPatterns();
            factory_.LogResult("Paying user flag cleared.");
        });
    }

    IElementFactory& factory_;
    std::map<CrossPromo::AdUnit, engine::Ref<IElementFactory>> units_;
};

}  // namespace

void AppOpenAdsTesterGUI::FillContent(IElementFactory& factory) {
    const auto service = Required<AppOpenAdsService>();
    factory.AddButton("Show ad", [service] { service->ShowAdIfConditionsAreMet(); });
    factory.AddButton("Reset conditions", [service] { service->ResetConditions(); });
    factory.AddButton("Load ad", [service] { service->LoadAdIfConditionsAreMet(); });
    const LabelPtr ready = factory.AddLabel("App open ad is ready: false");

    IElementFactory& conditions = factory.AddSubFactory("Conditions");
    // Written once when the panel is filled, unlike the two labels in the timer below. A cooldown
    // of 3 days with 1 day since the first launch shows 2; after the cooldown it shows 0.
    conditions.AddLabel(Format("Days until app open ads start showing: {0:N0}",
                               std::max(0, service->CooldownPeriodInDays() - service->DaysSinceInitialLaunch())));
    const LabelPtr countdown = conditions.AddLabel("");
    conditions.AddLabel("App open ads disabled remotely: " + Lower(service->AdsRemotelyDisabled()));

    factory.ExecuteEvery(
        [service, ready, countdown] {
            ready->SetText("App open ad is ready: " + Lower(service->IsAdReady()));
            countdown->SetText(Format("Countdown to next app open ad: {0:N0}", SecondsToNextAd(*service)));
        },
        kRefreshMs);
}

// Every change of a unit's parameters also raises the dictionary's event.
void PatternSelectorFoldout::FillContent(IElementFactory& factory) {
    const auto list = std::make_shared<PatternList>(factory);
    // The subscription shares ownership of the list and so keeps it alive after this method
    // returns. The payer buttons need that, since they hold the list only through a plain this.
    PatternSelector::parameterDictUpdated->Add(&factory, [list] { list->DrawPatterns(); });
    // Draws what is already loaded, without waiting for the next event.
    list->DrawPatterns();
}

void UserJourneyFoldout::FillContent(IElementFactory& factory) {
    // The journey's id comes first because the game may have changed it; the attribution service's
    // device id is shown only when no journey service runs.
    if (const auto journey = Core::GetService<IUserJourneyService>()) {
        factory.AddCopiableValue("User Id (User Journey)", journey->UserId());
    } else if (const auto attribution = Core::GetService<Attribution::IAttributionService>()) {
        factory.AddCopiableValue("User Id (Attribution Service)", attribution->UniqueDeviceId());
    }
}

void GoogleMobileAdsFoldout::FillContent(IElementFactory& factory) {
    // Required runs while the button is being made, so a missing service stops the panel right
    // away and not at the first click.
    factory.AddButton("Open Ad Inspector",
                      [service = Required<GoogleMobileAds::GoogleMobileAdsService>()] { service->OpenAdInspector(); });
}

}  // namespace Velmora::TesterGUI
