/*
 * Answers questions about the machine from the environment, /proc, /sys and system calls. The
 * locale and the installation id are worked out by constructors and kept in statics, while the
 * hardware and network answers are read anew on each call. The overrides write to statics that the
 * getters consult, so a later call sees them.
 */
#include "engine/os/Device.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <ctime>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/os/Files.h"

namespace engine {
namespace {

std::string LocaleOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return {};
}

struct Locale {
    Locale() : Locale(LocaleOfEnvironment()) {}
    explicit Locale(std::string_view name) {
        // The encoding and modifier are cut off first: "de_DE.UTF-8" gives "de" and "DE". With
        // more than two parts the last is the region, so "zh-Hans-CN" gives "CN".
        const std::vector<std::string> parts = Split(Replace(name.substr(0, name.find_first_of(".@")), "-", "_"), '_');
        // "C" and "POSIX" have neither length, so they leave the language at "en".
        if (parts[0].size() == 2 || parts[0].size() == 3) language = ToLower(parts[0]);
        if (parts.size() > 1) region = ToUpper(parts.back());
    }

    std::string language = "en";
    std::string region;
};

struct InstallationId {
    InstallationId() {
        const Path file = Paths::Data() / "device-id";
        value = Trim(Files::TryRead(file).value_or(""));
        // A missing, unreadable or cut-off file fails this test and leads to a new id.
        if (value.size() == 32) return;
        value = Replace(Random::Guid(), "-", "");
        try {
            // If this fails, the new id still serves for this run, but a later run will draw
            // another.
            Files::Write(file, value);
        } catch (const FileError& error) {
            Console::Warning(error.what());
        }
    }

    std::string value;
};

Static<Locale> locale;
Static<InstallationId> installationId;
Static<std::optional<bool>> onlineOverride;

std::string DistributionName() {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    for (const std::string& line : SplitLines(Files::TryRead("/etc/os-release").value_or(""))) {
        if (line.starts_with(kKey)) return Trim(line.substr(kKey.size()), "\"");
    }
    return "Linux";
}

}  // namespace

std::string Device::Model() {
    const std::string model = Trim(Files::TryRead("/sys/class/dmi/id/product_name").value_or(""));
    return model.empty() ? "PC" : model;
}

std::string Device::OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{}, {} {}", DistributionName(), system.sysname, system.release);
}

int Device::MemoryMegabytes() {
    // The product is taken before the shift: 4194304 pages of 4096 bytes, shifted by 20, give
    // 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}
void Device::ReturnFreedMemory() {
#ifdef __GLIBC__
    // Otherwise the freed memory stays with the process, for whatever it allocates next.
    malloc_trim(0);
#endif
}

double Device::SecondsSinceLaunch() {
    // The 22nd field, after the name in brackets, which may hold spaces of its own.
    const std::string stat = Files::TryRead("/proc/self/stat").value_or("");
    const std::size_t name = stat.rfind(')');
    if (name == std::string::npos) return 0;
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    // Field 3 is the first one after the bracket, so the loop ends holding field 22, the start
    // time in clock ticks since boot.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    // At 100 ticks a second, a start at tick 12345 and a clock at 125.95 s give 2.5 s.
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}
std::string Device::UniqueId() {
    return installationId->value;
}
std::string Device::Language() {
    return locale->language;
}
std::string Device::Region() {
    return locale->region;
}

bool Device::IsOnline() {
    // The first star reaches the optional and the second its value, so an override of false counts
    // too.
    if (*onlineOverride) return **onlineOverride;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all; AF_UNSPEC then matches neither family below.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void Device::OverrideLocale(std::string_view name) {
    locale = Locale(name);
}
void Device::OverrideOnline(bool online) {
    onlineOverride = online;
}

std::string AppInfo::Version() {
    return GLOBARIS_VERSION;
}

}  // namespace engine
