/*
 * Checks small visual effects on a single node as time passes. Each test adds its component while
 * the node is hidden, sets it up and then shows the node, because showing it starts the effect.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/AnimateMe.h"
#include "game/presentation/effects/CameraShake.h"
#include "game/presentation/effects/Highlights.h"
#include "game/presentation/hints/TextTypingEffect.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

class EffectsTest : public EngineTest {
protected:
    // Hidden, so that a test can set its effect up first.
    EffectsTest() {
        WriteAsset("ui/theme.xml", "<Theme/>");
        node->SetActive(false);
    }

    Ref<Node> node = Scene::Add("Subject");
};

TEST_F(EffectsTest, ADelayedEntryPlaysInRealTimeEachTimeItIsShown) {
    const auto entry = node->Add<AnimateMe>();
    entry->animationType = AnimationType::FromTopPosition;
    entry->IsDelay = true;
    // With game time stopped, the entry can only finish if it runs on real time.
    Time::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        node->SetActive(true);
        Wait(0.6);
        // The delay is not over yet, so the node still waits 300 units above its place.
        EXPECT_EQ(node->LocalPosition().y, 300);
        Wait(0.7);
        EXPECT_EQ(node->LocalPosition().y, 0);
        node->SetActive(false);
    }
}

TEST_F(EffectsTest, AFadingTextThatIsSwitchedOffStaysReadable) {
    const auto label = node->Add<Label>();
    const auto fade = node->Add<FadeInOut>();
    fade->IsYellowColor = true;
    node->SetActive(true);
    Wait(1.4);
    EXPECT_EQ(label->color.a, 1);
    Wait(0.5);
    // The text is switched off near its faintest moment, where a frozen alpha would leave it
    // almost invisible.
    EXPECT_LT(label->color.a, 0.3f);
    fade->SetEnabled(false);
    Wait(2);
    EXPECT_EQ(label->color, Color::White());
}

TEST_F(EffectsTest, AShakeStaysSmallIgnoresASecondAndEndsWhereItBegan) {
    // A home away from the origin shows that the shake returns to where it began and not to zero.
    const Vec3 home{1, 2, -10};
    node->SetLocalPosition(home);
    node->Add<CameraShake>()->data = Resources::Create<CameraShakeData>();
    node->SetActive(true);
    for (int frame = 0; frame < 25; ++frame) {
        // Asks again in each frame. If a new request restarted the shake, it would still be
        // running at the check after the loop.
        CameraShake::Instance()->Shake();
        Step();
        const Vec3 offset = glm::abs(node->LocalPosition() - home);
        // The margin above 0.05 leaves room for rounding, and z must not move at all.
        EXPECT_TRUE(offset.x > 0 && offset.x < 0.051f && offset.y < 0.051f && offset.z == 0);
    }
    Wait(0.15);
    EXPECT_EQ(node->LocalPosition(), home);
}

TEST_F(EffectsTest, TheTypewriterNeverShowsHalfACharacter) {
    WriteAsset("languages/english/a.xml", R"(<Language><T Key="hello">水🌍é</T></Language>)");
    const auto label = node->Add<Label>();
    node->Add<TextTypingEffect>()->localizactionStr = "hello";
    node->SetActive(true);
    // The characters take three, four and two bytes in UTF-8, so cutting by bytes would show
    // broken text. The last entry is repeated because the finished text has to stay.
    for (const char* typed : {"", "水", "水🌍", "水🌍é", "水🌍é"}) {
        EXPECT_EQ(label->Text(), typed);
        Wait(0.1);
    }
}
