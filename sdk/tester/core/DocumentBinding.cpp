/*
 * Connects the named elements of a document to the service: header, sliders, console, tool panels
 * and the event system warning. The constructor does all the binding, and elements the document
 * lacks are skipped. Each tool panel gets its own factory and is filled either at once or when
 * first expanded. Several callbacks refer to this object or its factories, so it must outlive
 * their use by the document.
 */
#include "sdk/tester/core/DocumentBinding.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "engine/os/Device.h"
#include "engine/panels/ScrollView.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/testerui/UIStyles.h"
#include "sdk/tester/configuration/PrefsParam.h"
#include "sdk/tester/console/ConsoleFoldout.h"
#include "sdk/tester/core/TesterGUIService.h"
#include "sdk/tester/core/UIObjectNames.h"

using engine::EventSystem, engine::Format, engine::Ref;

namespace Velmora::TesterGUI {
namespace {

constexpr const char* kLastPanelKey = "FoldoutPref";
constexpr const char* kFillTag = "[TesterGUI:FillContent]";
// A fill of 5 ms or less goes unmentioned, one of 6 to 750 is noted through Log::Info, and a
// longer one is written to the engine's console.
constexpr int kNoticeableFillMs = 5;
constexpr int kSlowFillMs = 750;
constexpr int kWarningIntervalMs = 500;

void ShowFailure(const ITesterGUIFoldout& panel, IElementFactory& factory, const std::string& message) {
    // These rows are added after whatever the panel had put in before it threw; that part stays
    // visible.
    factory.AddLabel("Exception when filling content:");
    factory.AddLabel(message)->style.color = UIStyles::exceptionColor;
    // An exception carries no trace; the place where it was caught is the best there is.
    factory.AddCopiableValue("Stack Trace", engine::TypeName(typeid(panel)) + "::FillContent");
    Log::Info(Format("{0} Exception while getting foldout content for {1}: {2}", kFillTag, panel.Name(), message));
}

// Catches everything, so one failing panel doesn't keep the others from being bound.
void Fill(ITesterGUIFoldout& panel, IElementFactory& factory) {
    const Utility::TimeTracker tracker;
    try {
        panel.FillContent(factory);
    } catch (...) {
        // The text is fetched inside the handler, where the exception is still the current one.
        return ShowFailure(panel, factory, engine::CurrentExceptionText());
    }
    if (tracker.Millis() > kSlowFillMs) {
        engine::Console::Log(
            Format("{0} Warning : Foldout '{1}' took {2} to populate", kFillTag, panel.Name(), tracker));
    } else if (tracker.Millis() > kNoticeableFillMs) {
        Log::Info(Format("{0} Foldout '{1}' took {2} to populate", kFillTag, panel.Name(), tracker));
    }
}

}  // namespace

DocumentBinding::DocumentBinding(panels::Document& document, TesterGUIService& service)
    : service_(service),
      root_(document.Root()),
      toolbar_(root_->Find(UIObjectNames::ToolbarPanelName)),
      output_(root_->Find(UIObjectNames::OutputPanelName)) {
    // The sliders apply their saved values while being bound, so toolbar_ and output_ have to be
    // found before this point.
    BindHeader();
    BindSplitSlider();
    BindScaleSlider(document);
    if (toolbar_) {
        BindConsole();
        BindPanels();
    }
    BindEventSystemWarning();
}

void DocumentBinding::BindHeader() {
    using engine::AppInfo;
    if (const auto header = root_->Find<panels::Label>(UIObjectNames::AppHeaderLabel)) {
        header->SetText(Format("{0} {1} \n{2}  ", AppInfo::kProductName, AppInfo::Version(), AppInfo::kIdentifier));
    }
    if (const auto background = root_->Find(UIObjectNames::Background)) {
        const float luma = UIStyles::baseBgLuma;
        background->style.backgroundColor = {luma, luma, luma,
                                             service_.ConfigNode().displayConfiguration.backgroundOpacity};
    }
    if (const auto close = root_->Find(UIObjectNames::CloseButtonName)) {
        // Captures the service and not this object, so closing doesn't depend on the binding.
        close->clicked.Add(&service_, [&service = service_] { service.Hide(); });
    }
}

void DocumentBinding::BindSplitSlider() {
    // The value is the toolbar's share in percent: 30 gives the toolbar 30 and the output 70.
    BindSavedSlider(UIObjectNames::ConsolePosSliderName, LayoutScaleKey, DefaultLayout, LayoutScaleRange,
                    [this](float split) {
                        if (output_) output_->style.width = panels::Length::Percent(100 - split);
                        if (toolbar_) toolbar_->style.width = panels::Length::Percent(split);
                        service_.DisplayStatus(Format("Layout split {0}", split));
                    });
}

void DocumentBinding::BindScaleSlider(panels::Document& document) {
    // The handler keeps a reference to the document, which must therefore outlive the slider's
    // use.
    BindSavedSlider(UIObjectNames::ScreenScaleSliderName, DPIKey, DefaultDPI, DPIScaleRange,
                    [this, &document](float dpi) {
                        document.settings.referenceDpi = dpi;
                        service_.DisplayStatus(Format("Setting dpi: {0}", dpi));
                    });
}

void DocumentBinding::BindSavedSlider(const char* name, const char* key, float defaultValue, engine::Vec2 range,
                                      FloatCallback apply) {
    const auto slider = root_->Find<panels::Slider>(name);
    if (!slider) return;
    // Shared with the change handler, which keeps it alive after this method returns.
    const auto saved = std::make_shared<FloatParam>(key, defaultValue);
    slider->SetRange(range.x, range.y);
    slider->SetValueWithoutNotify(saved->Value());
    // Applies the restored value by hand, since it was set without notifying. The handlers are
    // added only afterwards, so restoring doesn't save the value again, and apply is moved from
    // only after this call.
    apply(slider->Value());
    slider->changed.Add([saved](float value) { saved->SetValue(value); });
    slider->changed.Add(std::move(apply));
}

void DocumentBinding::BindConsole() {
    if (!output_) return Log::Info(Format("[{0}] No output element found.", "TesterGUIService"));
    // The search may yield output_ itself, which must stay because the console is added to it.
    if (const auto placeholder = output_->Find<panels::ScrollView>(); placeholder && placeholder != output_) {
        placeholder->RemoveFromParent();
    }
    OutputPanel& console = service_.Console();
    output_->Add(console.GetVisualElement());
    // The container must be known before SetIsVisible, which can show or hide only a container it
    // has been given.
    console.SetConsoleContainer(output_.get());
    console.SetIsVisible(service_.ConfigNode().console.showConsole);
}

void DocumentBinding::BindPanels() {
    toolbar_->Clear();
    // Panels are recognised by their name, so a renamed one is no longer reopened.
    const std::string lastOpened = StringParam(kLastPanelKey).Value();
    for (const auto& panel : service_.ToolFoldouts()) BindPanel(panel, panel->Name() == lastOpened);
}

void DocumentBinding::BindPanel(const std::shared_ptr<ITesterGUIFoldout>& panel, bool wasOpenLast) {
    // Held through a unique_ptr, so the reference captured below stays valid when factories_
    // grows.
    FoldoutFactory& factory = *factories_.emplace_back(std::make_unique<FoldoutFactory>(*panel));
    const bool fillsNow =
        service_.ConfigNode().generalConfiguration.fillContentMoment == FillContentMoment::OnTesterGUIOpened;
    const FoldoutPtr foldout = toolbar_->Add(factory.Foldout());
    // The shared flag makes the fill happen once. It is set before Fill runs, so a panel that
    // failed isn't filled again on the next expansion, which would add its rows twice.
    foldout->changed.Add([panel, &factory, isFilled = std::make_shared<bool>(fillsNow)](bool expanded) {
        if (!expanded) return;
        StringParam(kLastPanelKey).SetValue(panel->Name());
        if (!std::exchange(*isFilled, true)) Fill(*panel, factory);
    });
    // Gives the console's "More" button the foldout it opens.
    if (dynamic_cast<const ConsoleFoldout*>(panel.get())) service_.Console().consoleFoldout = foldout.get();
    if (fillsNow) Fill(*panel, factory);
    if (!wasOpenLast) return;
    // Comes after the handler is attached, because with filling on demand it is this change that
    // fills the reopened panel.
    foldout->SetValue(true);
    if (auto* view = foldout->FindAncestor<panels::ScrollView>()) view->ScrollTo(foldout.get());
}

void DocumentBinding::BindEventSystemWarning() {
    // The element stores the callbacks below, so they hold a Ref; an owning pointer would let the
    // element keep itself alive.
    const Ref<panels::Element> warning = root_->Find(UIObjectNames::EventSystemActiveWarning).get();
    if (!warning) return;
    warning->SetDisplayed(false);
    // Polled because the event system can appear or vanish at any time; the warning follows within
    // about half a second.
    warning->ScheduleEvery(kWarningIntervalMs,
                           [warning] { warning->SetDisplayed(static_cast<bool>(EventSystem::Current())); });
    warning->clicked.Add([warning] {
        const Ref<EventSystem> current = EventSystem::Current();
        // The system may have gone since the last poll.
        if (!current) return;
        Log::Info("[TesterGUI] Disabling the event system on " + current->GetNode()->Name());
        current->SetEnabled(false);
        // Hides the warning at once instead of waiting for the next poll.
        warning->SetDisplayed(false);
    });
}

}  // namespace Velmora::TesterGUI
