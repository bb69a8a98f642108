/*
 * Summarises the stored frame times: the extremes skip entries that are not above zero, while the
 * average keeps them in its divisor.
 */
#include "sdk/tester/fps/FrameTimeBuffer.h"

namespace Velmora::TesterGUI {

std::pair<float, float> FrameTimeBuffer::GetMinMaxFromRange() const {
    constexpr float kHuge = 2147483648.f;
    float shortest = kHuge, longest = -kHuge;
    for (int i = 0; i < Count(); ++i) {
        if ((*this)[i] <= 0) continue;
        shortest = std::min(shortest, (*this)[i]);
        longest = std::max(longest, (*this)[i]);
    }
    return {shortest, longest};
}

float FrameTimeBuffer::GetAverageFrameTime(int steps) const {
    // Entries of 0.02, -1 and 0.04 over three steps give 0.06 / 3 = 0.02.
    steps = std::min(steps, Count());
    float sum = 0;
    for (int i = Count() - steps; i < Count(); ++i) sum += std::max((*this)[i], 0.f);
    return steps > 0 ? sum / static_cast<float>(steps) : 0;
}

}  // namespace Velmora::TesterGUI
