#pragma once

#include <cstdint>

namespace engine {

// The two clocks that frames advance, in seconds. Game time is scaled and stands still at scale 0; real time never
// does. Both move only in Engine::Step, so a stepped run repeats exactly. The date is Clock's business.
class Time {
public:
    static double Now();
    static float Delta();
    static double Real();
    static float RealDelta();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    // The most frames a second that the window should show; 0 leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Whether a clock has come to a deadline, forgiving the rounding in a sum of frame times.
    static bool Reached(double now, double deadline) { return now + 1e-6 >= deadline; }

    // Starts the next frame. After a long stall game time takes one short step and does not catch up.
    static void Advance(double realSeconds);
};

}  // namespace engine
