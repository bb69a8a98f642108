/*
 * Throws std::out_of_range with the offending index and the list's size in its message.
 */
#include "engine/core/List.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

void detail::ThrowOutOfRange(std::ptrdiff_t index, std::size_t count) {
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, count));
}

}  // namespace engine
