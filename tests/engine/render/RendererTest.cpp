/*
 * Renders small scenes and compares single pixels with the expected colours. Start registers the
 * types, supplies materials, meshes and a scene as text files and starts the engine. The tests
 * then move, hide or replace things and look again through SeenAt, which projects a world point
 * onto the canvas and reads a fresh capture there. Visibility, ray casts, particles, shapes and
 * bitmaps are also checked directly, without looking at a picture.
 */
#include "engine/render/Renderer.h"

#include "engine/RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "engine/os/Window.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/Sight.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

class RendererTest : public EngineTest {
protected:
    // The camera stands at z = -10 and looks at the origin.
    void Start(const std::string& nodes) {
        // The scene's tags name types, so these are registered before the engine loads it.
        RegisterTypes(TypeRegistry::Current());
        Resources::AddFile("m.xml", R"(<Assets>
            <Material name="red" shading="Unlit" color="#FF0000"/>
            <Material name="green" shading="Unlit" color="#00FF00"/>
            <Material name="glass" like="#green" color="#00FF0080" blend="Alpha"/>
            <Material name="hidden" like="#red" revealBy="_Cutoff"/>
            <Mesh name="box"><parts><Part/></parts></Mesh>
            <Mesh name="quad"><parts><Part shape="Quad"/></parts></Mesh>
            <Mesh name="loop"><parts><Part mesh="#loop"/></parts></Mesh>
        </Assets>)");
        Resources::AddFile("scenes/Test.xml", R"(<Scene><Camera name="Eye" position="0 0 -10" background="#000000"/>)" +
                                                  nodes + "</Scene>");
        Engine::Start("Test");
    }

    static Ref<Node> Named(std::string_view name) { return Scene::Root().FindDescendant(name); }
    static Ref<Material> MaterialNamed(const std::string& name) { return Resources::Load<Material>("m#" + name); }

    // The canvas of 720 by 1280 becomes 180 by 320 pixels in this window, and the capture leaves
    // out the bars. The y axis is turned over because bitmap rows count from the top: (360, 240)
    // reads pixel (90, 260). The window opens at the first look, so a test can step without one
    // until then.
    static Pixel SeenOnCanvas(Vec2 point) {
        // A quarter of the canvas's size, with bars at the sides.
        if (!Window::IsOpen()) Window::OpenOffscreen({300, 320});
        return Renderer::Capture().At(static_cast<int>(point.x / 4), static_cast<int>((1280 - point.y) / 4));
    }
    // Reads the colour that shows at the point's place on screen, which is that of whatever stands
    // in front of it.
    static Pixel SeenAt(Vec3 point) { return SeenOnCanvas(Camera::Main()->WorldToCanvas(point)); }
};

TEST_F(RendererTest, ThePictureFollowsEveryChangeToARenderer) {
    Start(R"(<Node name="Parent"><MeshRenderer name="Box" mesh="m#box" material="m#red" position="1 2 0"/></Node>
             <MeshRenderer name="Twin" mesh="m#box" material="m#red" position="0 -3 0"/>)");
    Step();
    EXPECT_FALSE(Window::IsOpen()) << "stepping needs no GL";
    EXPECT_EQ(SeenAt({1, 2, 0}), kRed);
    EXPECT_EQ(Renderer::DrawCalls(), 2) << "both boxes, then the smoothed picture";

    // The box sits at (1, 2, 0) within its parent, so moving the parent to -2 takes it to (-1, 2,
    // 0).
    Named("Parent")->SetLocalPosition({-2, 0, 0});
    EXPECT_EQ(SeenAt({1, 2, 0}), kBlack);
    EXPECT_EQ(SeenAt({-1, 2, 0}), kRed);

    Named("Box")->Get<MeshRenderer>()->SetMaterial(MaterialNamed("green"));
    EXPECT_EQ(SeenAt({-1, 2, 0}), kGreen);

    // The value is a mask with the bit of layer 0 alone, so layer 3 disappears from this camera.
    Camera::Main()->layers = 1;
    Named("Box")->SetLayer(3);
    EXPECT_EQ(SeenAt({-1, 2, 0}), kBlack);
    Named("Box")->SetLayer(0);
    Named("Parent")->SetActive(false);
    EXPECT_EQ(SeenAt({-1, 2, 0}), kBlack);
    Named("Parent")->SetActive(true);
    EXPECT_EQ(SeenAt({-1, 2, 0}), kGreen);

    Named("Parent")->Destroy();
    Step();
    EXPECT_EQ(SeenAt({-1, 2, 0}), kBlack);
    // The twin shares mesh and material with the box that was destroyed and must not vanish with
    // it.
    EXPECT_EQ(SeenAt({0, -3, 0}), kRed);

    Scene::Load("Test");
    Step(2);
    // Loading the scene again starts from its text, so the box is back in its first place and red.
    EXPECT_EQ(SeenAt({1, 2, 0}), kRed);
}

TEST_F(RendererTest, GlassShowsWhatIsBehindItAndNotWhatIsHidden) {
    Start(R"(<MeshRenderer name="Glass" mesh="m#quad" material="m#glass" position="0 0 -2" scale="4"/>
             <MeshRenderer name="Behind" mesh="m#box" material="m#red"/>
             <MeshRenderer name="Before" mesh="m#box" material="m#red" position="0 1 -4"/>)");
    // The glass has an alpha of 0x80, or 128 of 255. It lets 127 of the red box through and adds
    // 128 of its own green.
    EXPECT_NEAR(SeenAt({0, 0, 0}).r, 127, 2);
    EXPECT_NEAR(SeenAt({0, 0, 0}).g, 128, 2);
    // This box stands nearer to the camera than the glass, which must not tint it.
    EXPECT_EQ(SeenAt({0, 1, -4}), kRed);
}

TEST_F(RendererTest, AMaterialIsRevealedByItsFloat) {
    Start(R"(<MeshRenderer name="Map" mesh="m#quad" material="m#hidden" scale="4"/>)");
    const Ref<Material> material = MaterialNamed("hidden");
    const auto shown = [&](float cutoff) {
        material->SetFloat("_Cutoff", cutoff);
        std::string quarters;
        // The quad reaches from -2 to 2, so these points are the middles of its four quarters,
        // written as # where red shows.
        for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) quarters += SeenAt({x, 0, 0}) == kRed ? '#' : '.';
        return quarters;
    };
    // Without a mask the picture is revealed from left to right, half of it at 0.5.
    EXPECT_EQ(shown(0.5f), "##..");
    material->revealInverted = true;
    EXPECT_EQ(shown(1), "....");
    EXPECT_EQ(shown(0), "####");

    Bitmap mask(4, 1);
    // The mask's red says when a quarter appears: 100 of 255 is about 0.39 and has come by 0.5,
    // while 255 waits until 1. The second quarter stays hidden throughout.
    std::ranges::copy(std::array{kRed, Pixel{}, Pixel{100, 0, 0, 255}, kBlack}, mask.Pixels().begin());
    material->revealInverted = false;
    for (const Texture::Channels channels : {Texture::Channels::Rgba, Texture::Channels::RedAndAlpha}) {
        // Without smoothing the four mask pixels do not blend into each other. Both channel
        // layouts must give the same picture, as they share red and alpha.
        material->revealMask = std::make_shared<Texture>(mask, Texture::Options{.smooth = false, .channels = channels});
        EXPECT_EQ(shown(0.01f), "....");
        EXPECT_EQ(shown(0.5f), "..##");
        EXPECT_EQ(shown(1), "#.##");
        EXPECT_EQ(shown(1.001f), "#.##");
    }
}

TEST_F(RendererTest, APictureLeavesTheCardOnlyOnceNoCameraHasHadItInViewForAWhile) {
    Start(R"(<Occluder name="Planet" radius="1" scale="2"/>)");
    struct Picture {
        Ref<Node> node;
        std::shared_ptr<Texture> texture;
        // The counter is shared because the texture's loader keeps a copy of the pointer while the
        // Picture itself is moved and copied.
        std::shared_ptr<int> loads = std::make_shared<int>(0);
    };
    const auto picture = [](std::string name, Vec3 position, Pixel colour) {
        Picture made{.node = Scene::Add(name)};
        made.texture = std::make_shared<Texture>(
            [loads = made.loads, colour] {
                ++*loads;
                return Bitmap(2, 2, colour);
            },
            Texture::Options{});
        const Ref<Material> material = Resources::Create<Material>();
        material->shading = Shading::Unlit;
        material->texture = made.texture;
        const Ref<MeshRenderer> renderer = made.node->Add<MeshRenderer>();
        renderer->SetMesh(Resources::Load<Mesh>("m#quad"));
        renderer->SetMaterial(material);
        made.node->SetLocalPosition(position);
        return made;
    };
    const Picture stays = picture("Stays", {-1.2f, 0, -3}, kRed), hides = picture("Hides", {0, 1.5f, -3}, kGreen),
                  leaves = picture("Leaves", {1.2f, 0, -3}, kWhite);
    EXPECT_EQ(SeenAt({1.2f, 0, -3}), kWhite);
    EXPECT_EQ(leaves.texture->Size(), glm::ivec2(2, 2));
    EXPECT_EQ(*leaves.loads, 1) << "the size is known without the bitmap";
    EXPECT_EQ(leaves.texture->GetBitmap().At(1, 1), kWhite);
    EXPECT_EQ(*leaves.loads, 2) << "the bitmap went once the card had it";

    // One picture goes behind the planet but stays within the camera's view, and the other goes
    // far to the side, out of it.
    hides.node->SetLocalPosition({0, 0, 5});
    leaves.node->SetLocalPosition({40, 0, -3});
    // Looking before and after the wait lets the camera judge the new places at both ends. The 11
    // seconds have to exceed the time for which a picture out of view is kept.
    SeenAt({0, 0, 0});
    Wait(11);
    SeenAt({0, 0, 0});
    hides.node->SetLocalPosition({0, 1.5f, -3});
    leaves.node->SetLocalPosition({1.2f, 0, -3});
    EXPECT_EQ(SeenAt({-1.2f, 0, -3}), kRed);
    EXPECT_EQ(SeenAt({0, 1.5f, -3}), kGreen);
    EXPECT_EQ(SeenAt({1.2f, 0, -3}), kWhite);
    EXPECT_EQ(*stays.loads, 1);
    EXPECT_EQ(*hides.loads, 1) << "behind the planet it was still in view";
    // Two loads came before the move, for the card and for GetBitmap, and the return adds the
    // third.
    EXPECT_EQ(*leaves.loads, 3) << "out of view it left the card, and came back";
}

TEST_F(RendererTest, OnlyWhatIsWhollyBehindAnOccluderOrOutOfViewIsSkipped) {
    Start(R"(<Occluder name="Planet" radius="1" scale="2"/>)");
    const Sight sight(*Camera::Main());
    // Seen from z = -10, this ball lies straight behind the planet, while the one at z = -2.1 lies
    // before it. The second ball is beyond the side of the view.
    EXPECT_FALSE(sight.Sees({{0, 0, 2.1f}, 0.2f}));
    EXPECT_FALSE(sight.Sees({{20, 0, 0}, 1}));
    EXPECT_TRUE(sight.Sees({{0, 0, -2.1f}, 0.2f}));
    EXPECT_TRUE(sight.Sees({{0, 2, 0.5f}, 0.3f})) << "it peeps over the horizon";
}

TEST_F(RendererTest, AMeshThatContainsItselfIsReportedOnce) {
    Start(R"(<MeshRenderer name="Loop" mesh="m#loop"/>)");
    EXPECT_EQ(SeenAt({0, 0, 0}), kBlack);
    // The mesh is drawn a second time, yet the list below must hold a single report.
    Renderer::DrawFrame();
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("part of itself")));
}

TEST_F(RendererTest, ARayFindsTheNearestLiveColliderOnItsLayers) {
    Start(R"(<BoxCollider name="Far" position="2 1 5" rotation="0 45 0" scale="2" layer="4"/>
             <SphereCollider name="Near" position="1 0.5 -2.5"/>)");
    for (bool orthographic : {true, false}) {
        Camera::Main()->orthographic = orthographic;
        const Ray ray = Camera::Main()->RayThrough(Camera::Main()->WorldToCanvas({2, 1, 5}));
        // The perspective ray runs from (0, 0, -10) towards (2, 1, 5) and halfway there meets (1,
        // 0.5, -2.5), the centre of Near. The orthographic ray runs parallel to the view at x = 2,
        // y = 1 and passes Near by.
        EXPECT_EQ(Raycast(ray).value().node, Named(orthographic ? "Far" : "Near"));
    }
    const Ray ray{{2, 1, 0}, kForward};
    // A box of side 2 turned by 45 degrees points a corner at the ray, √2 in front of its centre,
    // at about 3.59. That is also why a reach of 3 falls short.
    EXPECT_NEAR(Raycast(ray, 1 << 4).value().point.z, 5 - std::sqrt(2.f), 1e-4);
    EXPECT_FALSE(Raycast(ray, 1));
    EXPECT_FALSE(Raycast(ray, kAllLayers, 3));
    EXPECT_FALSE(Raycast({{2, 1, 10}, kForward})) << "it is behind the ray";
    Named("Far")->Get<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Raycast(ray));
}

TEST_F(RendererTest, ParticlesShowInTheWorldOrOnTheCanvasUntilTheLastHasFaded) {
    Start(
        R"(<ParticleSystem name="Dust" position="0 3 0" speed="0" size="1" lifetime="1" duration="0.1" colors="#FF0000">
               <ParticleSystem name="Embers" burst="0" rate="10" duration="2" lifetime="0.5" size="0"/>
             </ParticleSystem>
             <Canvas name="Canvas"><CanvasParticles name="Sparks" pos="0 -400" speed="0" ParticleSystem.size="80" lifetime="1"/></Canvas>)");
    Wait(0.3);
    EXPECT_EQ(SeenAt({0, 3, 0}), kRed);
    // The canvas centre is (360, 640), and 400 below it is (360, 240).
    EXPECT_EQ(SeenOnCanvas({360, 240}), kWhite);

    const Ref<ParticleSystem> dust = Named("Dust")->Get<ParticleSystem>();
    Wait(1);
    EXPECT_FALSE(dust->IsPlaying());
    // At 1.3 s the dust has faded, but its child emits until 2 s and its last embers live 0.5 s
    // more. The system therefore counts as alive until 2.5 s, and the next check comes at 2.6 s.
    EXPECT_TRUE(dust->IsAlive());
    Wait(1.3);
    EXPECT_FALSE(dust->IsAlive());
    dust->Play();
    Step();
    // The embers are not part of this count, which starts again with a single burst.
    EXPECT_EQ(dust->ParticleCount(), dust->burst);
}

TEST(ShapesTest, EveryFaceIsWoundTowardsItsNormal) {
    Geometry mirrored;
    // Mirroring through the origin turns every triangle's winding round, so Append has to reverse
    // the order of the corners.
    mirrored.Append(shapes::Roof(), Mat4(glm::mat3(-1)));
    int shape = 0;
    for (const Geometry& geometry : {shapes::Box(), shapes::Tile(), shapes::Roof(), shapes::Cylinder(7, 0),
                                     shapes::Ball(12), shapes::Dome(), shapes::Torus(), shapes::Ring(), mirrored}) {
        SCOPED_TRACE(shape++);
        float outwardness = 0;
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            const auto corner = [&](int n) { return geometry.vertices.at(geometry.indices[i + n]); };
            const Vec3 front =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // The small tolerance lets triangles without area pass, whose cross product is zero.
            ASSERT_GT(glm::dot(front, corner(0).normal), -1e-6);
            // Each term is six times the signed volume between the triangle and the origin. A
            // closed shape whose normals and winding both pointed inwards would pass the check
            // above but give a negative sum here.
            outwardness += glm::dot(front, corner(0).position);
        }
        EXPECT_GE(outwardness, 0);
    }
}

TEST(BitmapTest, APictureSurvivesPngAndGarbageIsAnError) {
    Bitmap picture(3, 2, kRed);
    // The faint pixel shows that colours are not multiplied by their alpha on the way.
    picture.At(2, 1) = {10, 20, 30, 40};
    const std::string png = picture.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).Pixels(), picture.Pixels()));
    // A PNG's signature and header take 33 bytes, so 40 bytes still announce the size but lack the
    // pixels.
    for (const std::string& bytes : {std::string(), std::string("not a picture"), png.substr(0, 40)}) {
        EXPECT_THROW(Bitmap::Decode(bytes), BitmapError);
    }
}

}  // namespace
