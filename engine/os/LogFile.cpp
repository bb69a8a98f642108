/*
 * Appends console entries as lines to a log in the data folder and keeps one older log beside it.
 * The listener that Open registers shares ownership of the Writer, which sets the last log aside
 * when it is built.
 */
#include "engine/os/LogFile.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/os/Paths.h"

namespace engine {
namespace {

constexpr const char* kName = "log.txt";
constexpr std::size_t kLargestBytes = 4 << 20;

// Failures are ignored: there is nowhere left to report them, and the save reports a failing disk.
class Writer {
public:
    explicit Writer(Path folder) : folder_(std::move(folder)) { BeginFile(); }

    void Write(const LogEntry& entry) {
        // Tested before the line is added, so a log can pass 4194304 bytes by one line.
        if (size_ > kLargestBytes) BeginFile();
        const std::string line = fmt::format("{} {}: {}\n", Clock::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"),
                                             NameOf(entry.kind), entry.message);
        size_ += line.size();
        // A failed write leaves an error state that would block later lines; clearing it lets
        // logging resume.
        stream_.clear();
        stream_ << line << std::flush;
    }

private:
    void BeginFile() {
        std::error_code ignored;
        std::filesystem::rename(folder_ / kName, folder_ / "log.previous.txt", ignored);
        stream_ = std::ofstream(folder_ / kName);
        size_ = 0;
    }

    Path folder_;
    std::ofstream stream_;
    std::size_t size_ = 0;
};

}  // namespace

Path LogFile::Location() {
    return Paths::Data() / kName;
}

void LogFile::Open() {
    Console::AddListener(
        [writer = std::make_shared<Writer>(Paths::Data())](const LogEntry& entry) { writer->Write(entry); });
}

}  // namespace engine
