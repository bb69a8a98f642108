/*
 * Checks the configuration from the bottom up: the property tree and its JSON form, typed nodes
 * filled from it, and patches laid over the shipped file. A patch is stored together with a
 * counter patch that restores the values it replaced; the next patch first applies that counter
 * patch and then itself. The patch tests therefore look at both the loaded values and the stored
 * files, often across a simulated restart. At the end a fake plugins service delivers patches the
 * way a running SDK receives them.
 */
#include "sdk/foundation/config/Config.h"

#include "engine/assets/Resources.h"
#include "engine/os/Files.h"
#include "engine/os/Gzip.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/facade/IPluginsService.h"
#include "sdk/foundation/json/Json.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/FullDisk.h"

namespace Velmora::Config {
namespace {

using engine::Files;
using engine::Prefs;
using engine::TypeBuilder;
using testing::ElementsAre;
using testing::Pair;

enum class Pace { Slow, Fast };

// Does not derive from ConfigNode, so it stands for the plain objects that Config does not keep
// alive.
struct Stage {
    static void Describe(TypeBuilder<Stage>& type) { type.Field("costs", &Stage::costs); }
    std::map<std::string, int> costs;
};

// Only the fields named in Describe are filled from JSON. "follows" is not among them and is
// switched by the tests. The -1 in x shows that a node was left at its defaults.
struct Tuning : ConfigNode {
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Base<ConfigNode>()
            .Field("x", &Tuning::x)
            .Field("pace", &Tuning::pace)
            .Field("list", &Tuning::list)
            .Field("pair", &Tuning::pair)
            .Field("steps", &Tuning::steps);
    }
    std::string Key() const override { return "tuning"; }
    bool WantsExternalUpdates() const override { return follows; }

    int x = -1;
    Pace pace = Pace::Slow;
    std::vector<int> list;
    std::array<int, 2> pair{};
    std::vector<Stage> steps;
    bool follows = true;
};

PropertyTree::Tree Parse(std::string_view json) {
    return Json::GetPropertyTreeFromJson(json);
}

using ConfigTest = SdkTest;

TEST_F(ConfigTest, PathsAreResolvedByLookupsOnly) {
    PropertyTree tree;
    // AddProperty takes the slash as part of the key, so no subtree "a" comes into being;
    // GetProperty still finds the literal key.
    tree.AddProperty("a/b", "literal");
    EXPECT_EQ(tree.GetProperty("a/b")->Value(), "literal");
    EXPECT_FALSE(tree.GetPropertyTree("a"));

    // A lookup with a default stores that default. The second call finds "5" and ignores its own
    // "6", and both return the same property.
    EXPECT_EQ(tree.GetProperty("x/y", "5"), tree.GetProperty("x/y", "6"));
    EXPECT_TRUE(tree.ContainsPropertyKey("x/y"));
    EXPECT_FALSE(tree.GetPropertyTree("x/q/r"));
    EXPECT_TRUE(WasLogged("Requested path q/r cannot be resolved"));

    // "x" became a subtree through the lookup above, so a value of that name is refused.
    EXPECT_FALSE(tree.AddProperty("x", "taken"));
    EXPECT_EQ(Json::GetJsonFromPropertyTree(tree), R"({"a/b":"literal","x":{"y":"5"}})");
}

TEST_F(ConfigTest, AMergeTakesKindsAlongAndAnnouncesItselfOnce) {
    const auto tree = Parse(R"({"n":1,"same":2,"leaf":3,"gone":{},"stays":{}})");
    std::vector<std::string> events;
    for (const auto& [key, property] : tree->Properties())
        property->ValueChanged.Add([&](const std::string& value) { events.push_back(value); });
    tree->ObjectChanged.Add([&] { events.push_back("tree"); });

    // "n" turns from number to text and "same" does not change, so one value event is sent. A
    // value may become a subtree ("leaf") and a subtree may become null ("gone"), but a number
    // does not replace the subtree "stays". The tree announces the whole merge once.
    tree->Update(*Parse(R"({"n":"text","same":2,"leaf":{"z":1},"gone":null,"stays":3})"));

    EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), R"({"n":"text","same":2,"gone":null,"stays":{},"leaf":{"z":1}})");
    EXPECT_THAT(events, ElementsAre("text", "tree"));
}

TEST_F(ConfigTest, NodesLiveOnButPlainObjectsOnlyWhileHeld) {
    Config config(*Parse(R"({"tuning":{"x":1},"step":{"costs":{"a":1}},"broken":{"x":5,"pace":"Warp"}})"));
    // Neither object is held by the test. The node keeps its 2, whereas the plain object is
    // dropped and read afresh, which brings back its one cost.
    config.GetConfigNode<Tuning>("tuning")->x = 2;
    config.GetConfigNode<Stage>("step")->costs.clear();

    EXPECT_EQ(config.GetConfigNode<Tuning>("tuning")->x, 2);
    EXPECT_EQ(config.GetConfigNode<Stage>("step")->costs.size(), 1u);
    EXPECT_EQ(config.GetConfigNode<Tuning>("missing")->x, -1);
    // One unreadable field spoils the whole node: x was 5 in the JSON but stays at the default.
    EXPECT_EQ(config.GetConfigNode<Tuning>("broken")->x, -1);
    EXPECT_TRUE(WasLogged("Json deserialization exception."));
    EXPECT_FALSE(config.GetConfigNode<Tuning>());

    // Forgets the living nodes, so the next lookup reads the tree again. The 2 had been written to
    // the node only, never to the tree.
    config.ClearWeakReferences();
    EXPECT_EQ(config.GetConfigNode<Tuning>("tuning")->x, 1);
}

TEST_F(ConfigTest, APatchChangesALiveNodeAsFarAsItCan) {
    Config config(*Parse(R"({"tuning":{"x":1,"pace":1,"list":[1,2],"pair":[1,2],"steps":[{"costs":{"a":1}}]}})"));
    const auto node = config.GetConfigNode<Tuning>("tuning");
    int updates = 0;
    node->UpdatedExternally.Add([&] { ++updates; });

    // Each entry is applied or skipped by itself. An object addresses list items by index: "3"
    // extends the list to four items and fills index 2 with 0, while a negative, a non-numeric and
    // a huge index are passed over. Three values do not fit an array of two, so "pair" stays as it
    // was.
    config.Update(
        *Parse(R"({"tuning":{"nothing":1,"x":7,"pace":"Warp","list":{"-1":9,"k":9,"2000000000":9,"3":4},"pair":[7,8,9],
                                       "steps":[{"costs":{"a":2,"b":3}},{"costs":{"c":4}}]}})"));

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(node->x, 7);
    // The unknown name ends as Slow, although the configuration gave 1.
    EXPECT_EQ(node->pace, Pace::Slow);
    EXPECT_THAT(node->list, ElementsAre(1, 2, 0, 4));
    EXPECT_THAT(node->pair, ElementsAre(1, 2));
    // A patch changes existing keys of a map but does not add "b", while the new second step is
    // read in full.
    EXPECT_THAT(node->steps.at(0).costs, ElementsAre(Pair("a", 2)));
    EXPECT_THAT(node->steps.at(1).costs, ElementsAre(Pair("c", 4)));
    EXPECT_TRUE(WasLogged("Could not find field `nothing`"));

    // From here the node declines external updates, so the 8 does not reach it.
    node->follows = false;
    config.Update(*Parse(R"({"tuning":{"x":8}})"));
    EXPECT_EQ(node->x, 7);
}

TEST_F(ConfigTest, EveryFieldOfTheFoundationsNodesIsShipped) {
    const auto config = ConfigTools::LoadConfig();
    // Goes through the registered types, so a new node class is covered without being listed here.
    // A field added to a node must also be added to the shipped configuration, unless it is marked
    // DontSerializeToConfig.
    for (const engine::Type* type : engine::TypeRegistry::Current().Types()) {
        if (!type->IsA(engine::TypeOf<ConfigNode>()) || !type->IsCreatable()) continue;
        const std::string key = type->Create().Get<ConfigNode>().Key();
        for (const auto* field :
             Serialization::Json::JsonUtility::GetSerializableFields(*type, {&typeid(DontSerializeToConfig)})) {
            EXPECT_TRUE(config->ContainsKey(key + "/" + field->name)) << key << "/" << field->name;
        }
    }
}

class PatchTest : public SdkTest {
protected:
    PatchTest() {
        WriteAsset("Core/config.json", R"({"a":{"b":1}})");
        Prefs::Open();
    }

    // Prefs have to be opened again after the simulated restart, before anything reads the stored
    // patch id.
    void Restart() {
        RestartProcess();
        Prefs::Open();
    }
    static engine::Path Stored(std::string_view name) { return engine::Paths::Files() / name; }
    static std::string CounterPatch() { return Files::Read(Stored("lastCounterPatch.json")); }
    static std::string B() { return ConfigTools::LoadConfig()->GetProperty("a/b")->Value(); }
};

TEST_F(PatchTest, APatchOutlivesTheProcessAndIsUndoneByTheNext) {
    ConfigTools::ApplyPatch(R"({"a":{"b":2}})", true);
    EXPECT_EQ(CounterPatch(), R"({"a":{"b":1}})");
    Restart();
    EXPECT_EQ(Prefs::GetString("Core_LastPatchId"), "301e2d45559c1bdd05490d72ece1ce88");
    EXPECT_EQ(B(), "2");

    ConfigTools::ApplyPatch(R"({"c":5})", true);
    // The second patch does not mention "b", yet the value is 1 again because the first patch was
    // undone. "c" did not exist before, so its counter is null.
    EXPECT_EQ(B(), "1");
    EXPECT_EQ(CounterPatch(), R"({"c":null})");

    ConfigTools::ApplyPatch(R"({"x":{"y":1}})", true);
    ConfigTools::ApplyPatch(R"({"x":{"y":2}})", true);
    // Had the first of the two patches not been undone before the second was compared, the counter
    // would hold y = 1 instead of null.
    EXPECT_EQ(CounterPatch(), R"({"x":null})");
}

TEST_F(PatchTest, BadPatchesAndAMissingCounterPatchChangeNothing) {
    Exceptions::Initialize(nullptr);
    // The first patch is cut short and the second repeats a key. Both are dropped before anything
    // is stored.
    ConfigTools::ApplyPatch(R"({"a":{"b":2)", true);
    ConfigTools::ApplyPatch(R"({"a":{"b":2,"b":3}})", true);
    EXPECT_EQ(B(), "1");
    EXPECT_FALSE(Files::Exists(Stored("lastPatch.json")));

    ConfigTools::ApplyPatch(R"({"a":{"b":2}})", true);
    // With an empty counter patch the earlier patch cannot be undone, so the next one is refused
    // and 2 remains.
    Files::Write(Stored("lastCounterPatch.json"), "");
    ConfigTools::ApplyPatch(R"({"a":{"b":3}})", true);
    EXPECT_EQ(B(), "2");
}

TEST_F(PatchTest, ADamagedStoredPatchIsDeleted) {
    ConfigTools::ApplyPatch(R"({"a":{"b":2}})", true);
    // A stored patch that cannot be parsed is removed along with its counter patch, and the
    // shipped value applies again.
    Files::Write(Stored("lastPatch.json"), R"({"a":{"b":2)");
    Restart();

    EXPECT_EQ(B(), "1");
    EXPECT_FALSE(Files::Exists(Stored("lastPatch.json")));
    EXPECT_FALSE(Files::Exists(Stored("lastCounterPatch.json")));
}

TEST_F(PatchTest, APatchThatDidNotFitOnTheDiskIsStoredWhenItComesAgain) {
    ConfigTools::ApplyPatch(R"({"a":{"b":2}})", true);
    {
        // The patch takes effect in memory although it cannot be written. Once the disk has room,
        // the same patch must not be skipped as already applied, or the restart would lose it. Its
        // counter leads back to the shipped 1, not to the 2 in between.
        const FullDisk full;
        ConfigTools::ApplyPatch(R"({"a":{"b":3}})", true);
    }
    EXPECT_EQ(B(), "3");
    ConfigTools::ApplyPatch(R"({"a":{"b":3}})", true);
    Restart();

    EXPECT_EQ(B(), "3");
    EXPECT_EQ(CounterPatch(), R"({"a":{"b":1}})");
}

TEST_F(PatchTest, TheCompressedConfigStandsInForAMissingOne) {
    WriteAsset("Core/config.json", "");
    // An empty config.json counts as missing. The decompressed text starts with a UTF-8 byte order
    // mark, which the reader has to skip; an ordinary literal is used because a raw one would not
    // turn the escapes into bytes.
    WriteAsset("Core/compressed_config.bytes", engine::Gzip::Compress("\xEF\xBB\xBF{\"a\":{\"b\":9}}"));
    EXPECT_EQ(B(), "9");
}

// One object plays the service and the three parts it hands out, so each accessor returns itself.
// The explicit type name is what the configuration below refers to.
struct FakePlugins : CoreService,
                     Plugins::IPluginsService,
                     Plugins::Configuration::IConfig,
                     Plugins::ISystem,
                     Plugins::ITracking {
    static void Describe(TypeBuilder<FakePlugins>& type) {
        type.Name("FakePlugins").Base<CoreService, IPluginsService>().Attribute(RequiredServices<>());
    }
    IConfig& Config() override { return *this; }
    ISystem& System() override { return *this; }
    ITracking& Tracking() override { return *this; }
    std::string GetParameter(const std::string& key, const std::string& fallback) const override {
        return key == "CORE_CONFIG_DIFF" ? diff : fallback;
    }
    void LogEvent(const std::string&) override {}
    void OnInitialize() override {}
    void OnDeinitialize() override {}

    std::string diff = R"({"a":{"b":2}})";
};

TEST_F(PatchTest, ThePluginsHandlerAppliesEachDownloadUntilTheSdkEnds) {
    Register<FakePlugins>();
    Configure(R"({"servicesFacade": {"servicesConfig": {"pluginsServiceType": "FakePlugins"}}})");
    StartSdk();
    EXPECT_EQ(B(), "2");

    // Keeps the service alive past the end of the SDK, so that it can still raise its event then.
    // Nobody may act on it any more, and the value stays 3.
    const auto plugins = Core::GetService<FakePlugins>();
    plugins->diff = R"({"a":{"b":3}})";
    plugins->NewConfigDownloaded();
    EXPECT_EQ(B(), "3");

    Core::Deinitialize();
    plugins->diff = R"({"a":{"b":4}})";
    plugins->NewConfigDownloaded();
    EXPECT_EQ(B(), "3");
}

}  // namespace
}  // namespace Velmora::Config
