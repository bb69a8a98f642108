/*
 * Loads small XML scenes, templates and assets through the engine's loader and checks the objects
 * that come out. The structs below describe their fields to the TypeRegistry, and the fixture
 * registers them and adds the shared popup.xml and ores.xml before a test runs. LoadScene then
 * wraps a test's nodes in a scene, and Outline turns a resulting tree into text to compare. The
 * last test feeds broken files and checks the error messages instead.
 */
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Reward {
    virtual ~Reward() = default;
};

struct GemReward : Reward {
    static void Describe(TypeBuilder<GemReward>& type) { type.Base<Reward>().Field("gems", &GemReward::gems); }
    int gems = 0;
};

struct Ore : Asset {
    static void Describe(TypeBuilder<Ore>& type) {
        type.Field("price", &Ore::price).Field("next", &Ore::next).Field("rewards", &Ore::rewards);
    }
    float price = 0;
    Ref<Ore> next;
    List<std::shared_ptr<Reward>> rewards;
};

struct Caption : Component {
    static void Describe(TypeBuilder<Caption>& type) {
        // style is a write-only property: the text from the XML goes to this function, and the
        // message of its exception must reach the LoadError, as the 'huge' case below checks.
        type.Field("text", &Caption::text).Property("style", [](Caption& caption, std::string_view style) {
            if (style != "big") throw std::invalid_argument("unknown style");
            caption.isBig = true;
        });
    }
    std::string text;
    bool isBig = false;
};

struct Switch : Component {
    static void Describe(TypeBuilder<Switch>& type) { type.Field("onFlip", &Switch::onFlip); }
    Delegate<int> onFlip;
};

struct Tab {
    static void Describe(TypeBuilder<Tab>& type) { type.Field("caption", &Tab::caption).Field("order", &Tab::order); }
    Ref<Caption> caption;
    int order = 0;
};

struct Mine : Component {
    static void Describe(TypeBuilder<Mine>& type) {
        type.Field("screen", &Mine::screen)
            .Field("captions", &Mine::captions)
            .Field("tabs", &Mine::tabs)
            .Field("ores", &Mine::ores)
            .Field("card", &Mine::card)
            .Method("Dig", &Mine::Dig)
            .Method("DigSlowly", &Mine::DigSlowly);
    }
    void Dig(const std::string& what, float amount) { dug.push_back(fmt::format("{} {}", what, amount)); }
    Routine DigSlowly() {
        // Even a wait of zero suspends, so 'slowly' lands after the direct calls made in the same
        // frame.
        co_await Seconds(0);
        dug.push_back("slowly");
    }
    // Records whether screen was filled before OnCreate ran; looking at screen afterwards could
    // not tell.
    void OnCreate() override { wasWired = static_cast<bool>(screen); }

    Ref<Node> screen;
    List<Ref<Caption>> captions;
    List<Tab> tabs;
    List<Ref<Ore>> ores;
    Template card;
    std::vector<std::string> dug;
    bool wasWired = false;
};

class LoaderTest : public EngineTest {
protected:
    LoaderTest() {
        TypeRegistry::Current().Add<Ore, GemReward, Caption, Mine>().NodeAttributes<Switch>({"onFlip"});
        // title has to be given by the user of the popup, while note may stay empty, which drops
        // the Note caption. Children without a slot name go into Body ahead of Last, and those
        // marked footer go to the end. A doubled dollar sign stands for a plain one.
        Resources::AddFile("popup.xml", R"(
            <Node name="Popup">
              <Params title="?" note=""/>
              <Caption name="Title" text="$title, $$1" style="big"/>
              <Caption name="Note" if="$note" text="$note"/>
              <Node name="Body"><Slot/><Node name="Last"/></Node>
              <Slot name="footer"/>
            </Node>)");
        // Gold starts as a copy of Tin and overrides price and next, so it inherits the rewards;
        // the two next links form a cycle.
        Resources::AddFile("ores.xml", R"(
            <Assets>
              <Ore name="Tin" price="1" next="#Gold"><rewards><GemReward gems="3"/><item/></rewards></Ore>
              <Ore name="Gold" like="#Tin" price="9" next="#Tin"/>
            </Assets>)");
    }

    static Ref<Mine> LoadScene(const std::string& nodes) {
        Resources::AddFile("scenes/test.xml", "<Scene>" + nodes + "</Scene>");
        Scene::Load("test");
        Step();
        return Scene::Find<Mine>();
    }

    // Writes a node's name, then its children in brackets, depth first. Sibling 0 opens the
    // bracket and later ones add a space, so Body with A and B gives Body(A B).
    static std::string Outline(const Node& node) {
        std::string text = node.Name();
        for (const auto& child : node.ChildSpan()) text += (child->SiblingIndex() == 0 ? "(" : " ") + Outline(*child);
        return node.ChildCount() > 0 ? text + ")" : text;
    }
};

TEST_F(LoaderTest, AScreenFileFillsItsManagerBeforeOnCreate) {
    Resources::AddFile("screens/shop.xml", R"(
        <Node name="Shop" use="popup" title="Shop" active="false" as="Mine.screen">
          <Repeat hint="none">
            <Row id="A"/><Row id="B" hint="new"/>
            <Caption name="$id" text="$n $hint" as="Mine.captions[] Mine.tabs[$n].caption"/>
          </Repeat>
          <Node name="Ok" slot="footer" scale="2 3"/>
          <Edit path="Title" text="Sale"/>
        </Node>)");
    const Ref<Mine> mine = LoadScene(R"(<Mine name="Mine" captions="Shop/Title"/><Include folder="screens"/>)");

    EXPECT_TRUE(mine->wasWired);
    EXPECT_FALSE(mine->screen->Active());
    EXPECT_EQ(Outline(*mine->screen), "Shop(Title Body(A B Last) Ok)");
    EXPECT_EQ(mine->screen->Child("Ok")->LocalScale(), Vec3(2, 3, 1));
    std::vector<std::string> texts;
    for (const auto& caption : mine->captions) texts.push_back(caption->text);
    // The Edit changed the title; $n counts rows from 1, and row A takes the hint of the Repeat
    // since it gives none itself.
    EXPECT_THAT(texts, ElementsAre("Sale", "1 none", "2 new"));
    // The rows write to tabs[1] and tabs[2], so slot 0 is a filler with no caption.
    EXPECT_FALSE(mine->tabs[0].caption);
    EXPECT_EQ(mine->tabs[2].caption, mine->captions[2]);
}

TEST_F(LoaderTest, SlotsPassThroughATopNodeButNotOutOfAnInnerOne) {
    LoadScene(R"(
        <Template name="dialog"><Node use="popup" title="Hi" note="n"><Node name="Inner" use="popup" title="In"/></Node></Template>
        <Node name="Ask" use="#dialog"><Node name="Yes"/></Node>)");

    // Yes passes through the dialog's top node into the popup's Body, behind Inner. Inner has a
    // Body slot too, but nothing from outside lands in it. Ask is the first child, so the Template
    // element adds no node to the scene.
    EXPECT_EQ(Outline(*Scene::Root().Child(0)), "Ask(Title Note Body(Inner(Title Body(Last)) Yes Last))");
    EXPECT_EQ(Scene::Find<Caption>()->text, "Hi, $1");
}

TEST_F(LoaderTest, CallsReachManagersAndNodesFromSpawnedTemplatesAndClones) {
    const Ref<Mine> mine = LoadScene(R"x(
        <Mine name="Mine" card="#card"/>
        <Template name="base"><Node name="Card"><Node name="Go" onFlip="Mine.Dig('never', 0)"/></Node></Template>
        <Template name="card">
          <Node use="#base"><Edit path="Go" onFlip="Mine.Dig('a; b, c', value); Card.SetActive(false); Mine.DigSlowly()"/></Node>
        </Template>)x");
    const Ref<Node> first = Instantiate(mine->card);
    const Ref<Node> second = Instantiate(mine->card);
    const Ref<Node> clone = Instantiate(first);

    second->FindInChildren<Switch>()->onFlip(2);
    clone->FindInChildren<Switch>()->onFlip(3);
    Step(2);

    // value is the number passed to onFlip, and the quoted semicolon and comma do not split the
    // call. The Edit replaced the handler from base, so 'never' is absent. Both coroutines resume
    // after the direct calls.
    EXPECT_THAT(mine->dug, ElementsAre("a; b, c 2", "a; b, c 3", "slowly", "slowly"));
    // Card in the handler means the card that holds it, so flipping the second and the clone
    // leaves the first active.
    EXPECT_TRUE(first->Active());
    EXPECT_FALSE(second->Active());
    EXPECT_FALSE(clone->Active());
}

TEST_F(LoaderTest, ACloneRefersToItsOwnNodesAndKeepsOutsideOnes) {
    const Ref<Mine> mine = LoadScene(R"(
        <Node name="Outside"/>
        <Mine name="Mine" screen="/Outside" captions="./*">
          <tabs><item caption="A" order="4"/></tabs>
          <Caption name="A" style="big"/>
        </Mine>)");
    mine->captions[0]->text = "changed";

    const Ref<Mine> clone = Instantiate(mine);

    const Ref<Caption> caption = clone->GetNode()->Child("A")->Get<Caption>();
    // screen points outside the cloned subtree and is shared; captions and tabs point inside it
    // and move to the copies.
    EXPECT_EQ(clone->screen, mine->screen);
    EXPECT_EQ(clone->captions[0], caption);
    EXPECT_EQ(clone->tabs[0].caption, caption);
    EXPECT_EQ(clone->tabs[0].order, 4);
    EXPECT_NE(mine->tabs[0].caption, caption);
    EXPECT_EQ(caption->text, "changed");
    EXPECT_TRUE(caption->isBig);
}

TEST_F(LoaderTest, AssetsAreSharedAndReadAfreshUnlessSomethingPersistentHoldsThem) {
    const Ref<Ore> gold = LoadScene(R"(<Mine name="Mine" ores="ores"/>)")->ores[1];
    EXPECT_EQ(gold, Resources::Load<Ore>("ores#Gold"));
    EXPECT_EQ(gold->next->next, gold);
    EXPECT_EQ(dynamic_cast<GemReward&>(*gold->rewards[0]).gems, 3);
    gold->price = 100;

    const Ref<Ore> fresh = LoadScene(R"(<Mine name="Mine" persistent="true" ores="ores#Gold"/>)")->ores[0];
    // gold is a local Ref and does not keep the asset alive, so the new scene reads the file again
    // and the price of 100 is gone.
    EXPECT_FALSE(gold);
    EXPECT_EQ(fresh->price, 9);

    LoadScene("");
    // The persistent Mine outlives the empty scene and keeps its ore loaded.
    EXPECT_TRUE(fresh);
}

TEST_F(LoaderTest, MistakesNameTheFileTheLineAndTheOffender) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"<Nope name='x'/>", "Nope"},
        {"<Caption txet='x'/>", "txet"},
        {"<Caption name='x' txet='x'/>", "txet"},
        {"<Caption>Hello</Caption>", "Hello"},
        {"<Caption style='huge'/>", "unknown style"},
        {"<Node layer='one'/>", "one"},
        {"<Node use='missing'/>", "missing"},
        {"<Node use='popup'/>", "title"},
        {"<Node use='bad'/>", "itself"},
        {"<Include file='bad'/>", "itself"},
        {"<Node name='$who'/>", "who"},
        {"<Node slot='header'/>", "header"},
        {"<Edit path='Nobody'/>", "Nobody"},
        {"<Mine screen='Nobody'/>", "Nobody"},
        {"<Mine screen='Twin'/><Node name='Twin'/><Node name='Twin'/>", "several"},
        {"<Mine captions='.'/>", "Caption"},
        {"<Mine ores='ores#Lead'/>", "Lead"},
        {"<Mine card='#nothing'/>", "nothing"},
        {"<Mine><tabs><item odrer='1'/></tabs></Mine>", "odrer"},
        {"<Mine><ores>ores#Tin<item>ores#Gold</item></ores></Mine>", "ores#Tin"},
        {"<Mine><ores>ores#Tin, <!-- dearer --> ores#Lead</ores></Mine>", "Lead"},
        {"<Mine as='Mine.scren'/>", "scren"},
        {"<Node as='Mine.screen'/>", "no Mine"},
        {"<Node onFlip='Mine.Dgi()'/>", "Dgi"},
        {"<Node onFlip='Mine.Dig(a, much)'/>", "much"},
        {"<Node onFlip='Mine.Dig(value, 1)'/>", "value"},
        {"<Node", "bad.xml"},
    };
    for (const auto& [xml, offender] : mistakes) {
        Resources::AddFile("bad.xml", "<Node>\n" + xml + "</Node>");
        EXPECT_THAT([] { Template::Load("bad").Build(); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr("bad.xml:2:"), HasSubstr(offender))))
            << xml;
    }
}

}  // namespace
}  // namespace engine
