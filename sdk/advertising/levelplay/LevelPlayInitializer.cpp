/*
 * Runs the one-time start of the mediation SDK as a chain of consent checks with a separate wait
 * for attribution. Begin leads through the identifier, age and legal answers, each step going on
 * at once or subscribing through AwaitAnswer. ChangeConsent and AttributionInit each record their
 * half of the conditions, and whichever comes second calls InitIronSource. AfterIronSourceInit
 * then runs the callbacks that EnsureIronSourceIsInitialized has collected and begins to forward
 * impressions. All the progress flags live in the single sequence object.
 */
#include "sdk/advertising/levelplay/LevelPlayInitializer.h"

#include "engine/core/Static.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/advertising/levelplay/LevelPlayConfigNode.h"
#include "sdk/advertising/levelplay/LevelPlayUserJourneyService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/privacy/IConsentService.h"

namespace Velmora::Advertisements::LevelPlay {
namespace {

using Attribution::IAttributionService;
using namespace Privacy;

constexpr const char* kName = "LevelPlayInitializer";

// Without a consent service the answer is a default Consent, so callers need no null check of
// their own.
Consent FirstConsent(ConsentType type) {
    const auto service = Core::GetService<IConsentService>();
    return service ? service->FirstConsent(type) : Consent();
}

// An exception is logged and goes no further, so ChangeConsent still sets the remaining privacy
// flags and the start goes on.
void SetFacebookCcpa() {
    try {
        MediationSdk::Current().ClearAudienceNetworkLimits();
    } catch (const std::exception& error) {
        Log::ErrorFormat("[IronSourceProvider] Exception in SetFacebookCcpa {0}", error);
    }
}

void ImpressionDataReadyEvent(const ImpressionData& data) {
    Log::InfoFormat("[LevelPlay] Impression data ready {0} {1} {3} revenue {4}", data.format, data.network,
                    data.adUnitName, data.segmentName, data.revenue);
    // An impression without revenue is passed on with 0, and without an advertisements service it
    // is only logged.
    if (const auto service = Core::GetService<IAdvertisementsService>()) {
        service->AdImpression(AdImpressionInfo(LevelPlayInitializer::MediationName, data.placement,
                                               data.revenue.value_or(0), data.network, data.format, data.instanceName));
    }
}

// The three consent answers are awaited one after another, and attribution beside them.
class StartSequence : public engine::Object {
public:
    void Begin() {
        // The flag is set by the first call and never cleared, so later calls do nothing, even
        // after a failed start.
        if (std::exchange(initStarted_, true)) return;
        Log::Info("[LevelPlay] Starting initialization.");
        // The config has to be loaded before the consent chain, which reads serviceId and may run
        // through to ChangeConsent within this call.
        config_ = LevelPlayConfigNode::Get();

        CheckIdentifierConsent();
        MediationSdk::Current().SetAdapterLogging(config_->enableMediationLogs);
        if (config_->enableTestSuite) MediationSdk::Current().SetMetadata("is_test_suite", "enable");
        // This comes last on purpose. Until it has run, attributionKnown_ is false, so even a
        // consent chain that finishes at once cannot start the SDK before the logging and test
        // suite settings above are made.
        CheckAttribution();
    }

    bool levelPlayInitialized = false;
    engine::Delegate<> deferredOnInitialized;

private:
    using Step = void (StartSequence::*)();

    void CheckIdentifierConsent() {
        consent_ = Core::GetService<IConsentService>().get();
        // With no consent service the chain ends here as not granted. The later steps use consent_
        // without a check and rely on this return.
        if (!consent_) return ChangeConsent(false);
        if (FirstConsent(ConsentType::AdvertisingIdentifier).Status != ConsentStatus::Unknown) {
            return CheckAgeComplianceConsent();
        }
        AwaitAnswer(ConsentType::AdvertisingIdentifier, &StartSequence::CheckAgeComplianceConsent);
    }

    void CheckAgeComplianceConsent() {
        constexpr const char* kOperation = "CheckAgeComplianceConsent";
        const ConsentStatus status = FirstConsent(ConsentType::AgeCompliance).Status;
        const bool didAsk = consent_->DidAskForConsent(ConsentType::AgeCompliance);
        Log::InfoFormat("{0} :: {1} :: Checking AgeCompliance consent. status={2}, didAsk={3}", kName, kOperation,
                        status, didAsk);
        if (status != ConsentStatus::Unknown || didAsk) return CheckLegalConsent();

        Log::InfoFormat("{0} :: {1} :: Waiting for AgeCompliance consent before LevelPlay initialization.", kName,
                        kOperation);
        AwaitAnswer(ConsentType::AgeCompliance, &StartSequence::CheckLegalConsent);
    }

    void CheckLegalConsent() {
        if (LegalStatus() != ConsentStatus::Unknown || consent_->DidAskForConsent(ConsentType::Legal)) {
            return ApplyLegalConsent();
        }
        AwaitAnswer(ConsentType::Legal, &StartSequence::ApplyLegalConsent);
    }

    ConsentStatus LegalStatus() const { return consent_->GetConsentStatus(config_->serviceId); }
    // Any status but Granted counts as a refusal, including one still Unknown after the question
    // was asked.
    void ApplyLegalConsent() { ChangeConsent(LegalStatus() == ConsentStatus::Granted); }

    // An age or legal question that was asked and failed counts as answered.
    void AwaitAnswer(ConsentType type, Step next) {
        const auto goOn = [this, next] {
            // Both subscriptions are dropped before the next step runs, because that step may call
            // AwaitAnswer again, and a later RemoveAll would take away its new subscriptions too.
            consent_->ConsentChanged.RemoveAll(this);
            consent_->AskForConsentFailed.RemoveAll(this);
            (this->*next)();
        };
        consent_->ConsentChanged.Add(this, [type, goOn](ConsentType changed) {
            // A change that does not touch the awaited type leaves the wait in place.
            if (Overlap(changed, type)) goOn();
        });
        // For the identifier a failed question does not end the wait; only a consent change that
        // covers it does.
        if (type == ConsentType::AdvertisingIdentifier) return;
        consent_->AskForConsentFailed.Add(this, [this, type, goOn](const std::string& error) {
            // The failure event carries an error text but no consent type, so whether this type
            // has been asked for decides if the event ends the wait.
            if (!consent_->DidAskForConsent(type)) return;
            if (type == ConsentType::AgeCompliance) {
                Log::ErrorFormat(
                    "{0} :: {1} :: AgeCompliance consent failed, continuing LevelPlay initialization with status={2}. "
                    "error={3}",
                    kName, "AfterAgeComplianceFailed", FirstConsent(type).Status, error);
            }
            goOn();
        });
    }

    // Ends the consent half of the start. Do-not-sell is the inverse of the legal answer, and a
    // denied age answer also withdraws the GDPR consent, whatever the legal answer was. These
    // flags are set before InitIronSource, so the SDK has them when it starts.
    void ChangeConsent(bool granted) {
        consentKnown_ = true;
        if (granted) SetFacebookCcpa();
        MediationSdk::Current().SetDoNotSell(!granted);
        if (FirstConsent(ConsentType::AgeCompliance).Status == ConsentStatus::Denied) {
            MediationSdk::Current().SetGdprConsent(false);
        }
        if (attributionKnown_) InitIronSource();
    }

    void CheckAttribution() {
        const auto attribution = Core::GetService<IAttributionService>();
        if (!attribution || attribution->IsAttributionProviderStarted()) return AttributionInit();
        attribution->AttributionProviderStarted.Add(this, &StartSequence::AttributionInit);
    }

    // The exchange makes a repeated attribution event harmless. For example, if consent comes
    // first, ChangeConsent sees attributionKnown_ false and does not start; this call then finds
    // consentKnown_ true and does. In the other order this call only sets its flag, and
    // ChangeConsent starts the SDK.
    void AttributionInit() {
        if (!std::exchange(attributionKnown_, true) && consentKnown_) InitIronSource();
    }

    void InitIronSource() {
        MediationSdk& sdk = MediationSdk::Current();
        const Consent age = FirstConsent(ConsentType::AgeCompliance);
        // A denied age answer marks the user as a child only if its flags are not exactly
        // NoStrictAgeSignal. The GDPR refusal in ChangeConsent makes no such exception.
        if (age.Status == ConsentStatus::Denied && age.ContextFlags != ConsentContextFlags::NoStrictAgeSignal) {
            Log::InfoFormat("{0} :: {1} :: Age compliance denied, set is_child_directed", kName, "InitIronSource");
            sdk.SetChildDirected(true);
        }
        if (const auto journey = Core::GetService<LevelPlayUserJourneyService>())
            journey->StartUserJourney(config_->appKey);

        // Both handlers are added before Initialize, so a report raised during that call is not
        // missed. A failure is only logged, and the deferred callbacks stay in their list without
        // being run.
        sdk.Initialized.Add(this, &StartSequence::AfterIronSourceInit);
        sdk.InitializationFailed.Add(
            [](const std::string& error) { Log::ErrorFormat("[LevelPlay] Initialization failed: {0}", error); });
        sdk.Initialize(config_->appKey, AttributionDeviceId());
    }

    void AfterIronSourceInit(bool adQualityEnabled) {
        MediationSdk::Current().Initialized.RemoveAll(this);
        // Set before the callbacks run, so one that calls EnsureIronSourceIsInitialized again has
        // its action run at once instead of being added to a list that is no longer read.
        levelPlayInitialized = true;
        // The list is emptied as it is taken, so each callback runs once.
        std::exchange(deferredOnInitialized, {})();
        Log::InfoFormat("[LevelPlay] Initialization complete, ad quality enabled = {0}", adQualityEnabled);
        MediationSdk::Current().ImpressionDataReady.Add(&ImpressionDataReadyEvent);
    }

    std::shared_ptr<LevelPlayConfigNode> config_;
    engine::Ref<IConsentService> consent_;
    bool initStarted_ = false;
    bool consentKnown_ = false;
    bool attributionKnown_ = false;
};

engine::Static<StartSequence> sequence;

}  // namespace

bool LevelPlayInitializer::IsInitialized() {
    return sequence->levelPlayInitialized;
}

void LevelPlayInitializer::EnsureIronSourceIsInitialized(Action onInitialized) {
    if (!IsInitialized()) {
        // Added before Begin, because the whole start may finish inside that call and would then
        // run the list without this callback.
        sequence->deferredOnInitialized.Add(std::move(onInitialized));
        sequence->Begin();
    } else if (onInitialized) {
        onInitialized();
    }
}

}  // namespace Velmora::Advertisements::LevelPlay
