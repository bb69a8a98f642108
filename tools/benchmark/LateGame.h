#pragma once

namespace benchmark {

// Measures the real game with every element of every world bought. Tells whether all figures are within their limits.
bool MeasureLateGame();

}  // namespace benchmark
