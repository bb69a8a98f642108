#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Velmora::TesterGUI {

// A ring of the latest values.
template <class T>
class Buffer {
public:
    explicit Buffer(int length) : buffer_(std::max(length, 1)) {}

    void Add(const T& value) {
        buffer_[totalSamples_++ % buffer_.size()] = value;
        lastAddedValue_ = value;
    }
    void Clear() {
        totalSamples_ = 0;
        std::ranges::fill(buffer_, T{});
    }

    int Length() const { return static_cast<int>(buffer_.size()); }
    int Count() const { return static_cast<int>(std::min<std::int64_t>(totalSamples_, Length())); }
    const T& LastAddedValue() const { return lastAddedValue_; }
    // 0 is the oldest. A slot that has not been written holds the default value, and the index wraps both ways.
    const T& operator[](int index) const {
        const std::int64_t slot = index + (totalSamples_ > Length() ? totalSamples_ : 0);
        return buffer_[(slot % Length() + Length()) % Length()];
    }

private:
    std::vector<T> buffer_;
    std::int64_t totalSamples_ = 0;
    T lastAddedValue_{};
};

}  // namespace Velmora::TesterGUI
