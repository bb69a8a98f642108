/*
 * Keeps one shared set of clock values, which Advance() moves on for a frame and the getters read
 * back. The scale takes effect only inside Advance(), so a change to it shows from the next frame
 * on.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Static.h"

namespace engine {
namespace {

constexpr double kLongestGameStep = 1.0 / 3;

struct Clocks {
    double now = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int targetFrameRate = 0;
};
Static<Clocks> clocks;

}  // namespace

double Time::Now() {
    return clocks->now;
}

float Time::Delta() {
    return clocks->delta;
}

double Time::Real() {
    return clocks->real;
}

float Time::RealDelta() {
    return clocks->realDelta;
}

std::int64_t Time::Frame() {
    return clocks->frame;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which keeps game time from running backwards.
    clocks->scale = std::max(scale, 0.f);
}

int Time::TargetFrameRate() {
    return clocks->targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    clocks->targetFrameRate = std::max(framesPerSecond, 0);
}

void Time::Advance(double realSeconds) {
    // The limit applies before the scale: a stall of 2 s at scale 0.5 adds 1/6 s to game time but
    // 2 s to real time.
    const double gameSeconds = std::min(realSeconds, kLongestGameStep) * clocks->scale;
    clocks->now += gameSeconds;
    clocks->real += realSeconds;
    clocks->delta = static_cast<float>(gameSeconds);
    clocks->realDelta = static_cast<float>(realSeconds);
    ++clocks->frame;
}

}  // namespace engine
