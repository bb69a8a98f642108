/*
 * Writes ad events and results as timed rows in a collapsible log. Listen subscribes to the
 * events, and both these and OnFinished hand their text to LogIncoming. Log adds a row, raises the
 * count in the title and lights the panel up, after which the constructor's animation fades it
 * again.
 */
#include "sdk/advertising/panels/AdUnitControllerLogFoldout.h"

#include "engine/core/Time.h"

using engine::Format;

namespace Velmora::TesterGUI {
namespace {

constexpr float MinimumLogOpacity = 0.7f;
constexpr float LogFadeSpeed = 0.6f;  // a second

}  // namespace

AdUnitControllerLogFoldout::AdUnitControllerLogFoldout(IElementFactory& parent, bool startOpen)
    : root_(&parent.AddSubFactory("Logs (0)")) {
    // This follows the foldout around the log, not the log's own: update_ turns false when the
    // outer one closes, and Log then drops its messages.
    if (const FoldoutPtr outer = parent.Foldout()) outer->changed.Add(this, [this](bool open) { update_ = open; });
    root_->SetIsExpanded(startOpen);

    panels::Foldout& foldout = *root_->Foldout();
    foldout.style.opacity = MinimumLogOpacity;
    // The animation works on the foldout's own opacity, so Log restarts the fade just by setting
    // that to 1.
    foldout.Animate([&opacity = foldout.style.opacity] {
        // The fade from 1 to 0.7 at 0.6 a second takes half a second, and max then holds it at the
        // minimum.
        opacity = std::max(MinimumLogOpacity, *opacity - LogFadeSpeed * engine::Time::RealDelta());
        return true;
    });
    root_->AddButtonTo("Clear", [root = root_] { root->Clear(); }, *foldout.Header())->style.height = 22;
}

void AdUnitControllerLogFoldout::Listen(Advertisements::IAdStateChangeEvents& events) {
    // Finished is not in this list, because its row needs the result that OnFinished receives.
    for (const auto& [event, name] : {std::pair{&events.Ready, "Ready"},
                                      {&events.Showing, "Showing"},
                                      {&events.Clicked, "Clicked"},
                                      {&events.WillShow, "WillShow"},
                                      {&events.ShowFailed, "ShowFailed"},
                                      {&events.PrepareFailed, "PrepareFailed"}}) {
        // The text is formatted once on subscribing and captured by value, so it doesn't depend on
        // the loop's variables.
        event->Add(this, [this, text = Format("{0} event", name)] { LogIncoming(text); });
    }
}

void AdUnitControllerLogFoldout::OnFinished(const Advertisements::IAdResult& result) {
    const std::string_view provider = result.ProviderType ? result.ProviderType->Name() : "";
    // Null for other kinds of ad, whose row then leaves out the reward.
    const auto* rewarded = dynamic_cast<const Advertisements::IRewardedAdResult*>(&result);
    LogIncoming(
        rewarded ? Format("Finished Success:{0} Rewarded:{1} Clicked:{2} \n{3}", result.WasSuccess,
                          rewarded->WasRewarded, result.WasClicked, provider)
                 : Format("Finished Success:{0} Clicked:{1}  \n{2}", result.WasSuccess, result.WasClicked, provider));
}

void AdUnitControllerLogFoldout::Log(const std::string& message) {
    // A message that arrives while updates are off is lost, not kept for later.
    if (!root_ || !update_) return;
    IElementFactory& row = root_->AddRow();
    row.Content()->style.Parse("margin-left: -10; margin-top: -5;");
    row.AddLabel(Format("{0:F3}s", engine::Time::Real()))->style.Parse("font-size: 9; width: 40;");
    row.AddLabel(message);
    root_->SetText(Format("Logs ({0})", ++logCount_));
    root_->Foldout()->style.opacity = 1;
}

void AdUnitControllerLogFoldout::Clear() {
    if (root_) root_->Clear();
}

}  // namespace Velmora::TesterGUI
