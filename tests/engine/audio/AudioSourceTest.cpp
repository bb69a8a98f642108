/*
 * Plays clips against the stepped test clock and checks positions, loops, one-shots and load
 * errors.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, PlaybackFollowsTheSteppedClockWithoutADevice) {
    const auto source = Scene::Add("Speech")->Add<AudioSource>();
    source->clip = AudioClip::Load("disaster");
    ASSERT_NEAR(source->clip.Length(), 1.6, 0.02);

    source->Play();
    Wait(0.5);
    source->Play();
    EXPECT_NEAR(source->Position(), 0.5, 0.02) << "playing what already plays changes nothing";

    source->Pause();
    Wait(5);
    source->Play();
    Wait(1);
    EXPECT_TRUE(source->IsPlaying());
    // The position was 0.5 at the pause and 1.5 after another second, as the 5 paused seconds do
    // not count; 0.2 more passes the length of 1.6.
    Wait(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Wait(2);
    // 2 s into a 1.6 s loop is 0.4 s into the second round.
    EXPECT_NEAR(source->Position(), 0.4, 0.04);
    source->GetNode()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndByThemselves) {
    // Set before Speaker::Open so that SDL picks its dummy driver and needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Speaker::Open();
    const auto source = Scene::Add("Effects")->Add<AudioSource>();
    source->SetVolume(0);
    source->PlayOneShot(AudioClip::Load("button"));
    source->PlayOneShot(AudioClip::Load("disaster"));
    EXPECT_EQ(source->OneShotCount(), 2);
    Wait(0.5);
    // The button clip has run out, while the 1.6 s one goes on.
    EXPECT_EQ(source->OneShotCount(), 1);
}

TEST_F(AudioSourceTest, MissingAndUndecodableClipsAreErrors) {
    WriteAsset("audio/broken.ogg", "OggS and nothing more");
    EXPECT_THROW(AudioClip::Load("broken"), std::runtime_error);
    EXPECT_THROW(AudioClip::Load("absent"), std::runtime_error);
}
