/*
 * Exercises small parts of the SDK separately: a value that announces changes, list helpers,
 * object pools, localized texts, configuration validation and the class chooser. Only the text
 * test starts the SDK, because it needs a localization service chosen by configuration; the others
 * build their objects directly. The pool tests work on scene nodes and step the engine before they
 * count, so that destroyed nodes are gone.
 */
#include "engine/assets/Resources.h"
#include "sdk/foundation/collections/ScenePools.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/core/StartupConfig.h"
#include "sdk/foundation/facade/ConfigurationValidator.h"
#include "sdk/foundation/facade/SelectorAttribute.h"
#include "sdk/foundation/host/ComponentWatcher.h"
#include "sdk/foundation/host/InputService.h"
#include "sdk/foundation/localization/ILocalizationService.h"
#include "sdk/foundation/localization/WindowContents.h"
#include "sdk/foundation/utility/ExtensionMethods.h"
#include "sdk/foundation/utility/SmartProperty.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora::BuildingBlockTests {

using Localization::LocalizedText;
using testing::ElementsAre;
using BuildingBlocksTest = SdkTest;

TEST_F(BuildingBlocksTest, APropertyAnnouncesOnlyRealChanges) {
    SmartProperty<int> property(1);
    std::vector<int> heard;
    // Packs both arguments into one number: a change from 1 to 2 is noted as 21.
    property.ValueChangedFrom.Add([&](int value, int previous) { heard.push_back(value * 10 + previous); });
    property.SetValue(2);
    property.SetValue(2);
    // Update stores 3 silently; an event would have added 32. SendUpdateEvent then announces the
    // stored 3 with the given 9 as previous value, hence 39. The failed cast in between left the
    // value alone.
    EXPECT_TRUE(property.Update(3));
    EXPECT_THROW(property.SetUntypedValue("4"), std::bad_any_cast);
    property.SendUpdateEvent(9);
    EXPECT_THAT(heard, ElementsAre(21, 39));
}

TEST_F(BuildingBlocksTest, ListHelpers) {
    using namespace ExtensionMethods;
    // Leads from 0 to 1, to 2 and back to 0. Only 0 is passed in; the others are pulled in as
    // dependencies and placed before what needs them. When cycles are tolerated, the way back to 0
    // is simply cut.
    const auto circle = [](int item) { return std::vector{(item + 1) % 3}; };
    EXPECT_THAT(TopologicalSort(std::vector{0}, circle, false), ElementsAre(2, 1, 0));
    EXPECT_THROW(TopologicalSort(std::vector{0}, circle, true), Exception);

    std::vector items{1, 2, 3, 4, 5, 6};
    // Index 6 is one past the end, so nothing is swapped. The keys are then 0, 0, 1, 1, 1, 2, and
    // the first item of each key remains: 1, 3 and 6.
    Swap(items, 0, 6);
    EXPECT_THAT(DistinctBy(items, [](int item) { return item / 3; }), ElementsAre(1, 3, 6));
    // The fixed seed makes the check for a changed order repeatable.
    Shuffle(items, engine::RandomStream(1));
    EXPECT_THAT(items, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(std::ranges::is_sorted(items));
    EXPECT_EQ(PickRandom(std::vector<int>()) + Last(std::vector<int>()), 0);
}

TEST_F(BuildingBlocksTest, APoolKeepsItsLimitAndSkipsDestroyedElements) {
    engine::Resources::AddFile("piece.xml", "<ComponentWatcher name='Piece'/>");
    const auto parent = engine::Scene::Add("Parent");
    TemplateObjectPool<ComponentWatcher> pool("piece", {.parent = parent});
    pool.MaximumInactiveElements = 1;
    const auto kept = pool.Get();
    const auto surplus = pool.Get();
    // Releasing "kept" twice must not store it twice. It fills the single free place, so "surplus"
    // is destroyed.
    for (const auto& element : {kept, kept, surplus}) pool.Release(element);
    Step();
    EXPECT_THAT(ExtensionMethods::GetFirstComponents<ComponentWatcher>(*parent), ElementsAre(kept));
    EXPECT_EQ(pool.Count(), 1);

    // Destroys a stored element behind the pool's back. Get must pass over it and make a new one.
    kept->GetNode()->Destroy();
    Step();
    EXPECT_TRUE(pool.Get());
    EXPECT_EQ(pool.Count(), 1);

    TemplateObjectPool<> missing("nowhere");
    EXPECT_TRUE(WasLogged("The resource under nowhere can't be found!"));
}

TEST_F(BuildingBlocksTest, PoolsReuseWhatWasReleased) {
    ObjectPool<std::shared_ptr<int>> plain;
    const auto number = plain.Get();
    plain.Release(number);
    EXPECT_EQ(plain.Get(), number);

    ComponentObjectPool<ComponentWatcher> components;
    components.Populate(3);
    const auto lent = components.Get();
    // Clear destroys the two elements still in the pool but leaves the one on loan under the host
    // node.
    components.Clear();
    Step();
    EXPECT_THAT(components.HostObject()->FindAllInChildren<ComponentWatcher>(), ElementsAre(lent));
}

// Puts angle brackets around each key, so that translated text can be told from raw text.
// GetStringFormat appends only the first value and needs at least one.
struct Translator : CoreService, Localization::ILocalizationService {
    static void Describe(engine::TypeBuilder<Translator>& type) {
        type.Base<CoreService, ILocalizationService>().Attribute(RequiredServices<>());
    }
    void OnInitialize() override {}
    void OnDeinitialize() override {}
    std::string GetString(const std::string& key) const override { return "<" + key + ">"; }
    std::string GetStringFormat(const std::string& key, const std::vector<std::string>& values) const override {
        return GetString(key) + values[0];
    }
    bool TryGetString(const std::string& key, std::string& value) const override {
        return !(value = GetString(key)).empty();
    }
    void SetActiveLanguage(const std::string&) override {}
};

TEST_F(BuildingBlocksTest, ATextIsFormattedOncePerBatchAndFallsBackOnBadParameters) {
    Register<Translator>();
    Configure(
        R"({"servicesFacade": {"servicesConfig": {"localizationServiceType": "Velmora.BuildingBlockTests.Translator"}}})");
    LocalizedText text("title");
    // With no service running yet, the key itself is shown.
    EXPECT_EQ(text.Value(), "title");
    StartSdk();

    int updates = 0;
    text.ValueUpdated.Add([&] { ++updates; });
    // Three changes inside the batch cause one update at its end. Parameter 1 may be set before
    // parameter 0, and being localized it passes through the translator.
    text.BeginBatchEdit();
    text.SetRawString("{0} of {1}");
    text.SetLocalizedStringParameter(1, "all");
    text.SetRawStringParameter(0, "3");
    text.EndBatchEdit();
    EXPECT_EQ(text.ToString(), "3 of <all>");
    EXPECT_EQ(updates, 1);

    // "{2}" asks for a third parameter where two exist, so the text is shown unformatted and the
    // mismatch logged.
    text.SetRawString("{2}");
    EXPECT_EQ(text.Value(), "{2}");
    EXPECT_TRUE(WasLogged("Incorrect parameters count (2)"));
    EXPECT_THROW(text.SetRawStringParameter(-1, ""), ArgumentException);

    // OnValidate moves the plain strings into text contents and empties the old fields. There are
    // parameters for the first button only, so the second one is translated without any.
    UI::MessageDialogContent dialog{
        .title = "hello", .titleParams = {"!"}, .buttons = {"yes", "no"}, .buttonParams = {{"?"}}};
    dialog.OnValidate();
    EXPECT_EQ(dialog.titleContent.Value() + dialog.buttonsContent[0].Value() + dialog.buttonsContent[1].Value(),
              "<hello>!<yes>?<no>");
    EXPECT_TRUE(dialog.title.empty() && dialog.buttons.empty());
}

TEST_F(BuildingBlocksTest, ValidationSeesOnlyTheNodesInUseAndChoosersListClasses) {
    const auto plain = std::make_shared<engine::Asset>();
    // Only configuration nodes are filtered by use: the unused InputConfig drops out, while the
    // plain asset and even the null entry stay. Nodes in use follow at the end.
    const auto used = std::make_shared<Initialization::DiagnosticsConfig>();
    const Tools::ConfigurationValidator::ValidationContext context(
        {used, plain, nullptr, std::make_shared<Input::InputConfig>()}, {used});
    EXPECT_THAT(context.AllDataAssets(), ElementsAre(plain, nullptr, used));

    TypeSelectorAttribute selector(engine::TypeOf<Input::IInputService>());
    // Shortens the names shown to the user; AllTypes keeps the full ones. The interface itself is
    // not offered.
    selector.ShortenTypeNames = true;
    EXPECT_THAT(selector.Elements(), ElementsAre("InputService"));
    EXPECT_THAT(selector.AllTypes, ElementsAre("Velmora.Input.InputService"));
}

}  // namespace Velmora::BuildingBlockTests
