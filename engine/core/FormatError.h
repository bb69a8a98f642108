#pragma once

#include <stdexcept>

namespace engine {

// A text could not be parsed, or a format pattern is malformed.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
