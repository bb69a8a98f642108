/*
 * Plays a clip through a VideoPlayer and checks, as Wait moves time on, which colour is shown, how
 * many passes have ended and how many files were refused.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        player->Ended.Add([this] { ++passes; });
    }
    bool ShowsRed() const { return player->target->GetBitmap().At(33, 17).r > 200; }

    // Half a second of each colour.
    const Path clip = Paths::Assets() / "../tests/engine/video/red_then_blue.mp4";
    Ref<VideoPlayer> player = Scene::Add("Video")->Add<VideoPlayer>();
    int passes = 0;
};

TEST_F(VideoPlayerTest, ShowsEachPictureOnTimeAndReportsEveryPass) {
    player->loop = true;
    player->SetFile(clip);
    // Checks fall at 0.4 s (red), 0.6 s (blue) and 1.1 s, which is 0.1 s into the second pass: red
    // again, with one pass counted.
    Wait(0.4);
    EXPECT_TRUE(ShowsRed());
    Wait(0.2);
    EXPECT_FALSE(ShowsRed());
    Wait(0.5);
    EXPECT_TRUE(ShowsRed());
    EXPECT_EQ(passes, 1);

    player->loop = false;
    // The second pass is already running, so it still ends and is counted, but no third one
    // follows.
    Wait(3);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, AFileThatIsNoVideoFailsOnce) {
    // The text names a clip that does play, so a player that followed the playlist would report no
    // failure here.
    WriteAsset("playlist.mp4", "ffconcat version 1.0\nfile " + clip.string());
    int failures = 0;
    player->Failed.Add([&](const std::string&) { ++failures; });
    for (const char* file : {"playlist.mp4", "absent.mp4"}) {
        player->SetFile(file);
        Wait(0.2);
    }
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(passes, 0);
}
