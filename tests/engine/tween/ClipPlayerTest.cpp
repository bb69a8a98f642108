/*
 * Plays keyed tracks on nodes built from XML and checks the fields they drive at chosen moments.
 * The helper registers the test component, adds the markup as a resource and instantiates it; the
 * clip then runs by itself as the test waits. Problems with a track are collected by the fixture
 * rather than thrown at the caller.
 */
#include "engine/tween/ClipPlayer.h"

#include "engine/RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Lamp : Component {
    // Tracks reach this member as "Lamp.color", the type's name followed by the name given here.
    static void Describe(TypeBuilder<Lamp>& type) { type.Field("color", &Lamp::color); }
    Color color;
};

class ClipPlayerTest : public EngineTest {
protected:
    static Ref<Node> Make(const std::string& playerAttributes, const std::string& tracks) {
        // Registration comes first because the markup uses Lamp as an element.
        RegisterTypes(TypeRegistry::Current().Add<Lamp>());
        Resources::AddFile("sign.xml", "<Node name='Sign'><Lamp name='Bulb'/><ClipPlayer " + playerAttributes +
                                           "><tracks>" + tracks + "</tracks></ClipPlayer></Node>");
        return Instantiate(Template::Load("sign"));
    }
};

TEST_F(ClipPlayerTest, BlendsAndSwitchesFieldsOnceAndAgainWhenShown) {
    const Ref<Node> sign = Make("", R"(<item field="scale" keys="0: 0; 1: 4 ~InQuad"/>
                                       <item path="Bulb" field="Lamp.color" keys="0: white; 1: clear"/>
                                       <item path="Bulb" field="active" keys="0: true; 0.75: false"/>)");
    int finished = 0;
    sign->Get<ClipPlayer>()->onFinished.Add([&] { ++finished; });
    Wait(0.5);
    // Halfway through, InQuad gives 0.5 squared, or 0.25, and a quarter of the way from 0 to 4 is
    // 1.
    EXPECT_NEAR(sign->LocalScale().y, 1, 1e-3);
    EXPECT_NEAR(sign->Child("Bulb")->Get<Lamp>()->color.a, 0.5, 1e-3);
    // A switch cannot blend, so it holds its value until the key at 0.75.
    EXPECT_TRUE(sign->Child("Bulb")->Active());
    Wait(1);
    EXPECT_EQ(sign->LocalScale(), Vec3(4));
    EXPECT_FALSE(sign->Child("Bulb")->Active());
    EXPECT_EQ(finished, 1);

    sign->SetActive(false);
    sign->SetActive(true);
    // Showing the node restarts the clip and applies its first keys at once, without waiting for a
    // frame.
    EXPECT_EQ(sign->LocalScale(), Vec3(0));
}

TEST_F(ClipPlayerTest, AClonePingPongsItsOwnNodes) {
    const Ref<Node> clone =
        Instantiate(Make("wrap='PingPong' speed='2'", R"(<item field="position" keys="0: 0; 1: 8 0 0"/>)"));
    Wait(0.75);
    // At double speed 0.75 seconds reach clip time 1.5. That is halfway back from 8, hence 4.
    EXPECT_NEAR(clone->LocalPosition().x, 4, 1e-3);
}

TEST_F(ClipPlayerTest, AnUnknownFieldIsReported) {
    Make("", R"(<item path="Bulb" field="Lamp.colour" keys="0: white"/>)");
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("Lamp.colour")));
}

}  // namespace
}  // namespace engine
