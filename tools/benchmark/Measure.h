#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string_view>

namespace benchmark {

template <class Work>
double SecondsEach(int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

// Whatever else the machine does only adds time, so the best of many short rounds is the truest.
template <class Work>
double BestSecondsEach(int repeats, Work work) {
    double best = SecondsEach(repeats, work);
    for (int round = 0; round < 30; ++round) best = std::min(best, SecondsEach(repeats, work));
    return best;
}

// Prints a figure, and tells whether it is within its limit.
inline bool Report(std::string_view what, double value, double limit, std::string_view detail = {}) {
    fmt::print("{:<44}{:>8.2f}  (limit {}){}  {}\n", what, value, limit, value <= limit ? "" : " MISSED", detail);
    return value <= limit;
}

}  // namespace benchmark
