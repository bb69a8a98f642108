/*
 * Tests a link's scheme and passes what it accepts to the plugged-in opener. The test sits in
 * Open, not in Launch, which openers may call as their last step.
 */
#include "engine/os/Links.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Console.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

Static<std::shared_ptr<LinkOpener>> current;

bool LeadsOutside(const std::string& url) {
    const size_t colon = url.find(':');
    // A colon was found, so url[0] exists. ":x" and "//host:80" fail on the letter test.
    if (colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    const std::string scheme = url.substr(0, colon);
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    // "a/b:c" fails on its slash, and "FILE:" is refused like "file:".
    return std::ranges::all_of(scheme, allowed) && SDL_strcasecmp(scheme.c_str(), "file") != 0;
}

}  // namespace

void Links::Open(const std::string& url) {
    if (!LeadsOutside(url)) {
        Console::Warning("Refused to open the link \"" + url + "\"");
    } else if (*current) {
        (*current)->Open(url);
    }
}

void Links::Use(std::shared_ptr<LinkOpener> opener) {
    current = std::move(opener);
}

bool Links::Launch(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
