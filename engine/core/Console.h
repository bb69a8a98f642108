#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Exception marks what a Guard caught.
enum class LogKind { Info, Warning, Error, Exception };
std::string_view NameOf(LogKind kind);

struct LogEntry {
    LogKind kind;
    std::string message;
};

// The engine's log. It may be written from any thread; listeners run on the writing thread, one entry at a time.
class Console {
public:
    static void Log(std::string_view message) { Write(LogKind::Info, message); }
    static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
    static void Error(std::string_view message) { Write(LogKind::Error, message); }
    static void Write(LogKind kind, std::string_view message);

    // Returns the id that RemoveListener takes. What a listener itself logs is not sent to listeners again.
    static int AddListener(std::function<void(const LogEntry&)> listener);
    static void RemoveListener(int id);

    // Entries of this kind and above are also printed on standard error. Warnings and above by default.
    static void SetEchoThreshold(LogKind lowest);
};

}  // namespace engine
