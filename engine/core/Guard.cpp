#include "engine/core/Guard.h"

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void ReportCurrentException(std::string_view where) {
    Console::Write(LogKind::Exception, fmt::format("{} (in {})", CurrentExceptionText(), where));
}

}  // namespace engine
