// Measures what the engine promises about speed. Build it with the release preset and run it on a quiet machine:
//
//     globaris-benchmark [PICTURE.png]
#include <fmt/format.h>
#include <malloc.h>

#include "app/RegisterTypes.h"
#include "engine/core/Static.h"
#include "engine/os/Window.h"
#include "engine/prefs/Saved.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/state/view/TiledGlobe.h"
#include "tools/benchmark/BareCubes.h"
#include "tools/benchmark/FirstPicture.h"
#include "tools/benchmark/LateGame.h"
#include "tools/benchmark/Measure.h"

using namespace benchmark;
using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Each round averages 100,000 reads, and the best of 31 rounds counts. A read of 2e-8 s is
// reported as 20.00 ns, within the limit of 50.
bool MeasureSavedValue() {
    Saved<float> energy{"Energy", 0.f};
    energy = 5.f;
    // A store to a volatile cannot be optimised away, so the loop of reads survives.
    [[maybe_unused]] volatile float sink;
    return Report("reading a saved value, ns", BestSecondsEach(100'000, [&] { sink = energy; }) * 1e9, 50);
}

// Lets the frame cost at most double while the node count grows a hundredfold. Work done for every
// resting node would push the ratio towards 100.
bool MeasureRestingNodes() {
    const auto frameWith = [](int nodes) {
        ResetStatics();
        for (int i = 0; i < nodes; ++i) Scene::Add("Resting")->Add<MeshRenderer>();
        return BestSecondsEach(1000, [] { Engine::Step(kFrame); });
    };
    const double few = frameWith(100), many = frameWith(10'000);
    return Report("frame of 10,000 resting nodes over 100", many / few, 2,
                  fmt::format("{:.0f} ns, {:.0f} ns", many * 1e9, few * 1e9));
}

bool MeasureDrawing(const char* picture) {
    // Mesa frees its bins after each frame. If the heap then shrinks, page faults triple the bare draw's time.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // Blocks above this size come from mmap and go back to the system when freed, to fault in
    // again next time. The value stays below 32 MiB, the most that glibc accepts on 64-bit
    // machines.
    mallopt(M_MMAP_THRESHOLD, 30 << 20);
    ResetStatics();
    app::RegisterTypes(TypeRegistry::Current());
    Window::OpenOffscreen({540, 960});
    Engine::Start("Benchmark");
    const game::NodeList& slots = Scene::Find<game::TiledGlobe>()->Slots();
    for (const auto& slot : slots) slot->SetActive(true);

    const Ref<Node> pivot = Scene::FindActive("Pivot");
    BareCubes cubes(slots.Count());
    // Any time under a second replaces these. BestSecondsEach runs its work 31 times, so ten turns
    // draw 310 frames of each kind.
    double whole = 1, bare = 1;
    // In turns, so that both meet the same load.
    for (int round = 0; round < 10; ++round) {
        whole = std::min(whole, BestSecondsEach(1, [&] {
                             pivot->Rotate({0, 0.25f, 0});
                             Engine::Step(kFrame);
                             Renderer::DrawFrame();
                             Window::Present();
                         }));
        bare = std::min(bare, BestSecondsEach(1, [&] {
                            cubes.Draw();
                            Window::Present();
                        }));
    }
    // Both figures are reported before the results are joined, so a slow frame does not hide the
    // number of draw calls.
    const bool isFast = Report(fmt::format("whole frame over {} bare cubes", slots.Count()), whole / bare, 1.5,
                               fmt::format("{:.2f} ms, {:.2f} ms", whole * 1e3, bare * 1e3));
    const bool isBatched = Report("draw calls", Renderer::DrawCalls(), 59);
    if (picture) Renderer::Capture().SavePng(picture);
    return isFast && isBatched;
}

}  // namespace

int main(int count, char** arguments) {
    const bool met[] = {MeasureFirstPicture(), MeasureSavedValue(), MeasureRestingNodes(),
                        MeasureDrawing(count > 1 ? arguments[1] : nullptr)};
    Engine::Quit();
    // The late game stands before the &&, so it is measured even when an earlier figure missed its
    // limit.
    return MeasureLateGame() && std::ranges::count(met, false) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
