#pragma once

#include <stdexcept>

namespace engine {

// A mistake in a scene, template or asset file. The message starts with the file and the line.
class LoadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace engine
