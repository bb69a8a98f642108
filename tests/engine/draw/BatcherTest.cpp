/*
 * Draws through a Batcher, captures the frame and compares single pixels. Sketch is a graphic that
 * runs a test's lambda, and the fixture's Draw puts it on a canvas, renders it and keeps the
 * picture for At. Canvas y grows upwards, and rectangles are given by their minimum and maximum
 * corners. The last test loads sprites without opening a window.
 */
#include "engine/draw/Batcher.h"

#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

struct Sketch : Graphic {
    void Draw(Batcher& batcher, const Rect&, const CanvasState&) const override {
        // The identity transform makes a test's coordinates plain canvas units, and the black fill
        // gives untouched pixels a known colour.
        batcher.SetTransform(Mat4(1));
        batcher.DrawRect({{0, 0}, Batcher::kCanvasSize}, Color::Black());
        draw(batcher);
    }
    std::function<void(Batcher&)> draw;
};

class BatcherTest : public EngineTest {
protected:
    void Draw(std::function<void(Batcher&)> draw) {
        if (!sketch_) sketch_ = Scene::Add("Sketch")->Add<Canvas>()->GetNode()->Add<Sketch>();
        sketch_->draw = std::move(draw);
        picture_ = Renderer::Capture();
    }
    // Bitmap row 0 is the top row, so y is flipped: canvas y 0 reads the last row.
    Pixel At(int x, int y) const { return picture_.At(x, picture_.Height() - 1 - y); }

    Ref<Sketch> sketch_;
    Bitmap picture_;
};

TEST_F(BatcherTest, BoxesHaveCornersBordersAndShadowsAndCanBeClipped) {
    Draw([](Batcher& batcher) {
        batcher.DrawBox({{100, 100}, {300, 200}}, {.fill = kRed,
                                                   .radius = 30,
                                                   .borderWidth = 4,
                                                   .borderColor = kGreen,
                                                   .shadowColor = kBlue,
                                                   .shadowOffset = {0, -8}});
        {
            // Ends the clip with the block; otherwise the sector below would be cut to x 400 to
            // 450 and vanish.
            const Batcher::Scope scope(batcher);
            batcher.Clip({{400, 100}, {450, 200}});
            batcher.DrawRect({{400, 100}, {500, 200}}, kRed);
        }
        // Angles run clockwise from straight up, so 270 degrees leave out the upper left quarter,
        // where (150, 450) stays black.
        batcher.ClipSector({200, 400}, 0, 270);
        batcher.DrawRect({{100, 300}, {300, 500}}, kGreen);
    });
    // (200, 95) lies below the box but in its shadow, which is shifted 8 down and so starts at 92.
    // (102, 198) is about 40 from the corner's centre (130, 170), beyond the radius of 30.
    const std::pair<glm::ivec2, Pixel> expected[] = {
        {{200, 150}, kRedPixel},   {{101, 150}, kGreenPixel}, {{200, 198}, kGreenPixel}, {{200, 95}, kBluePixel},
        {{102, 198}, kBlackPixel}, {{449, 150}, kRedPixel},   {{450, 150}, kBlackPixel}, {{250, 450}, kGreenPixel},
        {{150, 350}, kGreenPixel}, {{150, 450}, kBlackPixel}};
    for (const auto& [at, pixel] : expected) EXPECT_EQ(At(at.x, at.y), pixel) << at.x << "," << at.y;
}

TEST_F(BatcherTest, ReordersIntoFewCallsWithoutChangingWhatIsOnTop) {
    Draw([](Batcher& batcher) {
        for (float y = 0; y < 1200; y += 60) {
            batcher.DrawBox({{0, y}, {700, y + 48}}, {.fill = kRed, .radius = 12});
            batcher.DrawText("███", {{0, y}, {700, y + 48}}, {.size = 30}, {.color = kGreen});
        }
        batcher.DrawRect({{0, 0}, {720, 48}}, kBlue);
    });
    // 20 boxes and 20 texts drawn strictly in turn would take some 40 calls; the rows do not
    // overlap, so boxes can be grouped ahead of texts.
    EXPECT_LE(Renderer::DrawCalls(), 8);
    EXPECT_EQ(At(350, 84), kGreenPixel);
    EXPECT_EQ(At(350, 24), kBluePixel);
}

TEST_F(BatcherTest, AFrameThatOverfillsTheAtlasIsStillRight) {
    WriteAsset("sprites/red.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#f00"/></svg>)");
    Draw([](Batcher& batcher) {
        batcher.DrawSprite(Sprite::Load("red"), {{0, 0}, {50, 50}});
        // 56 sizes, from 200 to 255. Only those above 250 reach (350, 350), so that pixel tests
        // the late ones, and (25, 25) the sprite drawn first.
        for (float side = 200; side < 256; ++side)
            batcher.DrawSprite(Sprite::Load("red"), {{100, 100}, Vec2(100 + side)});
        batcher.DrawText("█", {{0, 600}, {100, 700}}, {.size = 60}, {.color = kGreen});
    });
    EXPECT_EQ(At(25, 25), kRedPixel);
    EXPECT_EQ(At(350, 350), kRedPixel);
    EXPECT_EQ(At(50, 650), kGreenPixel);
}

TEST_F(BatcherTest, SlicesKeepTheirBordersAndTexturesStandUpright) {
    WriteAsset("sprites/ui/frame.svg", R"(<svg width="30" height="30" data-slice="10">
        <rect width="30" height="30" fill="#f00"/><rect x="8" y="8" width="14" height="14" fill="#00f"/></svg>)");
    Bitmap halves(1, 2, kRedPixel);
    halves.At(0, 1) = kBluePixel;
    const Sprite texture = Sprite::FromTexture(std::make_shared<Texture>(halves));
    Draw([&](Batcher& batcher) {
        batcher.DrawSprite(Sprite::Load("ui/frame"), {{0, 0}, {400, 200}});
        batcher.DrawSprite(texture, {{0, 300}, {100, 400}});
        batcher.SetGreyscale(true);
        batcher.DrawSprite(texture, {{200, 300}, {300, 400}});
    });
    // The 10-unit border keeps its size, so red still ends at 8; stretching the whole sprite would
    // carry it to 8 * 400 / 30, about 107.
    EXPECT_EQ(At(7, 100), kRedPixel);
    EXPECT_EQ(At(9, 100), kBluePixel);
    EXPECT_EQ(At(50, 390), kRedPixel);
    EXPECT_EQ(At(50, 310), kBluePixel);
    EXPECT_EQ(At(250, 390).r, At(250, 390).b);
}

TEST_F(BatcherTest, SpritesAreFoundByNameWithoutGl) {
    WriteAsset("sprites/ui/card.svg", R"(<svg viewBox="0 0 40 20"/>)");
    WriteAsset("sprites/broken.svg", "<svg");
    WriteAsset("sprites/names.xml", R"(<Sprites><Sprite name="Water" source="emoji:💧"/></Sprites>)");
    EXPECT_EQ(Sprite::Load("ui/card").Name(), "card");
    EXPECT_EQ(Sprite::Load("ui/card").Size(), Vec2(40, 20));
    EXPECT_EQ(Sprite::Load("Water"), Sprite::Load("Water=emoji:💧"));
    EXPECT_TRUE(Sprite::Find("flag:FR"));
    // ui/../ui/card is refused although the path would lead to an existing sprite.
    for (const char* name : {"ui/none", "emoji:a", "emoji:💧💧", "flag:qq", "ui/../ui/card", "broken"}) {
        EXPECT_THROW(Sprite::Load(name), std::runtime_error) << name;
    }
    EXPECT_FALSE(Window::IsOpen());
}

}  // namespace
