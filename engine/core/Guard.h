#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The message of the exception being handled. Call it only inside a catch block.
std::string CurrentExceptionText();

// Logs the exception being handled as LogKind::Exception. Call it only inside a catch block.
void ReportCurrentException(std::string_view where);

// Runs a callback; an exception is logged and ends only that callback. Tells whether it ran to its end.
template <class Callback>
bool Guard(std::string_view where, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (...) {
        ReportCurrentException(where);
        return false;
    }
}

}  // namespace engine
