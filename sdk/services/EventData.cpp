/*
 * Turns an analytics value into text according to the type it currently holds.
 */
#include "sdk/services/EventData.h"

#include "engine/core/Format.h"

namespace Velmora {

std::string ToString(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            // Decided at compile time, so ToText is never asked to handle std::monostate.
            if constexpr (std::same_as<T, std::monostate>) {
                return std::string();
            } else {
                return engine::ToText(held);
            }
        },
        value);
}

}  // namespace Velmora
