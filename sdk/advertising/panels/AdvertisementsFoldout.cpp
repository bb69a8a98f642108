/*
 * Builds one sub-panel for each ad result type that the advertising service lists. The panel's
 * buttons drive the unit's controller and write each call and its answer to a log, and a status
 * block below polls the controller and its providers. The buttons inside that block act on a
 * single provider and so go round the controller. Lifetime hangs on the callbacks: buttons and
 * timers hold shared pointers, while answers that may come late hold a Ref that is checked before
 * use.
 */
#include "sdk/advertising/panels/AdvertisementsFoldout.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/advertising/AdvertisementsService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

using engine::Format;
using engine::Ref;

namespace Velmora::TesterGUI {
namespace {

using namespace Advertisements;
using panels::Length;
using Controller = std::shared_ptr<IAdUnitControllerBase>;

std::string NameOf(AdState state) {
    return engine::Value::Of(state).ToText();
}

// Keeps two decimals, so 12.3456 seconds gives "(t=12.35s)".
std::string RealtimeSinceStartup() {
    return Format("(t={0:F2}s)", engine::Time::Real());
}

// The block that lists a unit's providers, and marks the one in use.
class AdUnitControllerStatus {
public:
    // Once this returns, the timer callback is what owns the status object. Both factories are
    // captured by reference and have to outlive that timer. The first Refresh is unconditional,
    // because the later ones are skipped while either level is collapsed.
    static void AddTo(IElementFactory& unit, const Controller& controller) {
        IElementFactory& content = unit.AddSubFactory("");
        const auto status = std::make_shared<AdUnitControllerStatus>(content, controller);
        status->Refresh();
        content.ExecuteEvery(
            [status, &unit, &content] {
                if (unit.IsExpanded() && content.IsExpanded()) status->Refresh();
            },
            kStatusRefreshTime);
    }

    AdUnitControllerStatus(IElementFactory& content, Controller controller)
        : content_(content),
          controller_(std::move(controller)),
          adUnitName_(
              engine::Replace(engine::Replace(controller_->ResultType().Name(), "Result", ""), "Ad", "").substr(1)),
          summary_(content.AddLabel("Controller status:")) {
        for (const ProviderPtr& provider : controller_->Providers()) AddProvider(provider);
    }

private:
    static constexpr int kStatusRefreshTime = 100;
    static constexpr float LabelOpacity = 0.7f;
    static constexpr engine::Color SelectedProviderColor{0.6f, 0.3f, 0.7f, 0.8f};
    static constexpr const char* kPlacement = "testergui";

    struct ProviderRow {
        ProviderPtr provider;
        LabelPtr title;
        LabelPtr status;
    };

    // With the unit name Rewarded, a provider that prints as FooRewardedProvider is titled Foo.
    std::string TitleOf(const ProviderPtr& provider) const {
        return engine::Replace(engine::Replace(provider->ToString(), "Provider", ""), adUnitName_, "");
    }

    void AddProvider(const ProviderPtr& provider) {
        const LabelPtr title = content_.AddLabel(TitleOf(provider));
        title->style.alignSelf = panels::Align::Start;
        title->style.margin.left = -2;
        title->style.opacity = LabelOpacity;

        IElementFactory& row = content_.AddRow();
        // The callbacks copy the provider pointer, so a button can still be pressed whatever
        // becomes of the list it was read from. At 47 percent each, the two buttons take 94
        // percent of the width.
        for (const ButtonPtr& button : {row.AddButton("Prepare", [provider] { provider->Prepare(kPlacement); }),
                                        row.AddButton("Show", [provider] { provider->Show(kPlacement); })}) {
            button->style.width = Length::Percent(47);
        }
        const LabelPtr status = content_.AddLabel("Status: ");
        status->style.padding.bottom = 30;
        rows_.push_back({provider, title, status});
    }

    void Refresh() const {
        // Provider and readiness are read once, so the title and the summary of one pass agree on
        // them.
        const ProviderPtr current = controller_->CurrentProvider();
        const bool isReady = controller_->IsReady();
        content_.SetText(Format("Controller Status {0} {1}", adUnitName_, isReady ? " Ready" : ""));
        summary_->SetText(current ? Format("Active provider: [{0}]\n[Ready:{1}] [State:{2}]", TitleOf(current), isReady,
                                           NameOf(controller_->State()))
                                  : Format("No active provider: [Null] [State:{0}]", NameOf(controller_->State())));
        for (const auto& [provider, title, status] : rows_) {
            // The transparent colour has to be written too, or a provider that is no longer in use
            // would keep its mark.
            title->style.backgroundColor = provider == current ? SelectedProviderColor : engine::Color{0, 0, 0, 0};
            status->SetText(Format("   Status: [{0}]\n   [Ready:{1}]", NameOf(provider->State()), provider->IsReady()));
        }
    }

    IElementFactory& content_;
    Controller controller_;
    std::string adUnitName_;
    LabelPtr summary_;
    std::vector<ProviderRow> rows_;
};

// The sub-panel of one unit. Its buttons keep it alive; an answer that comes after the overlay has closed is dropped.
class AdvertisementsControllerFoldout : public engine::Object,
                                        public std::enable_shared_from_this<AdvertisementsControllerFoldout> {
public:
    // A missing service and a missing controller both end with controller_ null and one logged
    // error. The buttons are left to AddTo, because shared_from_this does not work inside a
    // constructor.
    explicit AdvertisementsControllerFoldout(const engine::Type& resultType)
        : resultType_(resultType), name_(AdvertisementsExtensions::GetAdUnitName(resultType)) {
        if (const auto service = Core::GetService<IAdvertisementsService>()) {
            controller_ = service->GetAdUnitController(resultType);
        }
        if (!controller_) LogMissing("Controller");
    }

    void AddTo(IElementFactory& parent) {
        IElementFactory& factory = parent.AddSubFactory(name_);
        // The log must exist before a button can be pressed, as the handlers use it unchecked. Its
        // element is added further down, so that it stands below the buttons.
        log_ = factory.GetLogFoldout("Logs");
        const auto config = AdvertisementsExtensions::ConfigNode();
        if (!config) LogMissing("Config node");
        // Without a config node this is false, and the label then reads Disabled.
        const bool autoPrepare = config && config->GetConfigForAdUnit(resultType_).autoPrepare;

        AddButton(factory, "Show()", &AdvertisementsControllerFoldout::Show);
        const ButtonPtr prepare = AddButton(factory, "Prepare()", &AdvertisementsControllerFoldout::Prepare);
        if (autoPrepare) prepare->style.opacity = 0.8f;
        factory.AddLabel(Format("Auto prepare: {0}", autoPrepare ? "Enabled" : "Disabled"));
        if (name_ == "Banner") {
            factory.AddLabel("Hide:");
            AddButton(factory, "Hide()", &AdvertisementsControllerFoldout::Hide);
            AddButton(factory, "Destroy()", &AdvertisementsControllerFoldout::Destroy);
        }
        factory.Add(log_->GetVisualElement());
        // With no controller the panel ends here. Its buttons and log remain, and a press is
        // logged but does nothing more.
        if (!controller_) return;

        AdUnitControllerStatus::AddTo(factory, controller_);
        // The controller's own delegate stores this callback, so it takes a raw pointer: a shared
        // one would make the controller keep itself alive. The state argument is ignored, and the
        // direct call with Default just draws the first title.
        const auto showTitle = [&factory, name = name_, controller = controller_.get()](AdState) {
            factory.SetText(name + " " + (controller->IsReady() ? "Ready" : ""));
        };
        controller_->StateChanged.Add(&factory, showTitle);
        showTitle(AdState::Default);
    }

private:
    // Needs an object that a shared_ptr already owns, or else shared_from_this throws.
    ButtonPtr AddButton(IElementFactory& factory, const char* text, void (AdvertisementsControllerFoldout::*action)()) {
        return factory.AddButton(text, std::bind_front(action, shared_from_this()));
    }

    void LogMissing(const char* what) const {
        Log::ErrorFormat("[AdvertisementsControllerFoldout:{0}] {1} was not returned", resultType_.Name(), what);
    }

    void Show() {
        log_->LogSent(Format("Called: Show(OnShowResult,\"{0}\");", DefaultPlacement));
        if (!controller_) return;
        controller_->ShowAndReport([self = Ref(this)](const IAdResult& result) {
            if (self) self->OnShowResult(result);
        });
    }

    // The cast is made on a pointer, so a result of another kind gives null, not an exception, and
    // its line leaves out WasRewarded.
    void OnShowResult(const IAdResult& result) const {
        const auto* rewarded = dynamic_cast<const IRewardedAdResult*>(&result);
        log_->LogIncoming(
            rewarded ? Format("ShowResult Callback: {0} WasRewarded:{1} Result: {2} {3}", name_, rewarded->WasRewarded,
                              result, RealtimeSinceStartup())
                     : Format("ShowResult Callback for {0} Result: {1} {2}", name_, result, RealtimeSinceStartup()));
    }

    void Prepare() {
        log_->LogSent(Format("Called: .Prepare(OnPrepare,\"{0}\");", DefaultPlacement));
        if (!controller_) return;
        controller_->Prepare([self = Ref(this)](bool ready) {
            if (!self) return;
            self->log_->LogIncoming(
                Format("PrepareResult Callback for {0} Ready : {1} {2}", self->name_, ready, RealtimeSinceStartup()));
        });
    }

    // The cast gives null for a missing controller as well as for one that is not a banner's, and
    // the press then ends with the log line. Destroy works the same way.
    void Hide() {
        log_->LogSent("Called: Hide();");
        if (auto* banner = dynamic_cast<IBannerController*>(controller_.get())) banner->Hide();
    }

    void Destroy() {
        log_->LogSent("Called: Destroy()");
        if (auto* banner = dynamic_cast<IBannerController*>(controller_.get())) banner->Destroy();
    }

    const engine::Type& resultType_;
    std::string name_;
    Controller controller_;
    std::shared_ptr<ILogFoldout> log_;
};

}  // namespace

void AdvertisementsFoldout::FillContent(IElementFactory& factory) {
    factory.AddLabel("Available ad units:");
    for (const engine::Type* resultType : AdvertisementsService::GetAdResultTypes()) {
        // This temporary pointer ends with the statement. The copies that AddTo binds into the
        // buttons carry the object on.
        std::make_shared<AdvertisementsControllerFoldout>(*resultType)->AddTo(factory);
    }
}

}  // namespace Velmora::TesterGUI
