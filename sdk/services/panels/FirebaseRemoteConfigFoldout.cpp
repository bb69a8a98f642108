/*
 * Builds the tester panel that fetches the remote config, lists its values and offers a switch for
 * the configured overrides. A manual fetch and the service's update event both end in ShowValues,
 * which rewrites the list and marks the keys that have overrides. The switch is stored through the
 * config node, and the panel then offers a restart instead of redrawing itself.
 */
#include "sdk/services/panels/FirebaseRemoteConfigFoldout.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigConfigNode.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::Firebase {
namespace {

using Node = FirebaseRemoteConfigConfigNode;
using TesterGUI::IElementFactory;

constexpr const char* kValuesTitle = "Remote Values";

// The same key may have several pairs, so both marks can appear. With overrides in use, one
// enabled and one disabled pair give " [Override] [Override Available]". With overrides off, the
// same pairs give only " [Override Available]".
std::string OverrideMarks(const Node& node, const std::string& key) {
    const auto has = [&](bool enabled) {
        return std::ranges::any_of(node.overrideValues,
                                   [&](const auto& pair) { return pair.key == key && pair.Enabled() == enabled; });
    };
    const bool inUse = node.UseOverrideValues();
    std::string marks;
    if (inUse && has(true)) marks += " [Override]";
    if (has(false) || (!inUse && has(true))) marks += " [Override Available]";
    return marks;
}

void ShowValues(IElementFactory& list, const StringMap& values) {
    const auto node = Node::Current();
    list.Clear();
    list.SetText(engine::Format("{0} ({1})", kValuesTitle, values.size()));
    for (const auto& [key, value] : values) list.AddValueLabel(key, value + OverrideMarks(*node, key));
}

void Fetch(IFirebaseRemoteConfigService& service, engine::Ref<IElementFactory> panel,
           engine::Ref<IElementFactory> list) {
    // Empties the list and sets its title to "Remote Values (0)", so values from an earlier fetch
    // are not taken for the new answer while it is pending or after it fails.
    ShowValues(*list, {});
    service.FetchRemoteConfig(
        [list](const RemoteValues& values) {
            Log::InfoFormat("[FirebaseRemoteConfigFoldout] Config Received with {0} values", values->size());
            // The reply may come after the panel has closed, so the reference is tested before
            // use. The same holds for the failure callback.
            if (list) ShowValues(*list, *values);
        },
        [panel] {
            Log::Info("[FirebaseRemoteConfigFoldout] Fetch failed");
            if (panel) panel->AddLabel("Fetch failed.");
        });
}

void AddOverrides(IElementFactory& factory) {
    const auto node = Node::Current();
    const auto count = std::ranges::count_if(node->overrideValues, &OverrideKeyValuePair::Enabled);
    if (count == 0) return;

    // Made before the toggle, whose handler captures it, but added after it so that it stands
    // below. It stays hidden until the toggle is first used.
    const auto restart = factory.GetButton("Restart App to apply changes", &engine::Engine::RequestQuit);
    restart->SetDisplayed(false);
    factory.AddToggle(engine::Format("Use {0} overrides", count), node->UseOverrideValues(), [node, restart](bool use) {
        restart->SetDisplayed(true);
        node->SetUseOverrideValues(use);
    });
    factory.Add(restart);

    if (!node->UseOverrideValues()) {
        // The field is the setting in the config, while UseOverrideValues() gives the state in
        // effect. They differ when the config allows overrides but this installation has not
        // turned them on.
        factory.AddLabel(node->useOverrideValues ? "Use the toggle to enable overrides for this install."
                                                 : "Overrides are disabled globally.");
        return;
    }
    factory.AddLabel("Used value overrides:");
    const auto box = factory.AddRoundedBox();
    for (const OverrideKeyValuePair& pair : node->overrideValues) {
        if (pair.Enabled()) factory.AddLabelTo(pair.ToString(), *box);
    }
}

}  // namespace

void FirebaseRemoteConfigFoldout::FillContent(IElementFactory& factory) {
    const auto service = Core::GetService<IFirebaseRemoteConfigService>();
    if (!service) {
        factory.AddLabel("Firebase remote config service not available.");
        return;
    }
    auto& list = factory.AddSubFactory(kValuesTitle);
    list.AddLabel("No values received (Please fetch).");
    // The handler holds the list by plain reference, so it must not outlive the list, under which
    // it is registered.
    service->RemoteConfigUpdated.Add(&list,
                                     [&list](const RemoteValues& values, const auto&) { ShowValues(list, *values); });
    factory.AddButton("Fetch Remote Config", [service, &factory, &list] { Fetch(*service, &factory, &list); });
    AddOverrides(factory);
}

}  // namespace Velmora::Firebase
