#pragma once

#include <utility>

#include "sdk/tester/fps/Buffer.h"

namespace Velmora::TesterGUI {

// The lengths of the latest frames, in seconds. Empty slots and markers are not frames.
class FrameTimeBuffer : public Buffer<float> {
public:
    static constexpr float kMarker = -1;

    using Buffer::Buffer;

    float GetLastValue() const { return LastAddedValue(); }
    // Without any frame, a huge minimum and a hugely negative maximum.
    std::pair<float, float> GetMinMaxFromRange() const;
    // Of the last entries, with a marker counted as 0.
    float GetAverageFrameTime(int steps) const;
    float GetAverageFrameTimeInBuffer() const { return GetAverageFrameTime(Count()); }
};

}  // namespace Velmora::TesterGUI
