#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace drive {

// A command could not be carried out, or an expectation did not hold.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace drive
