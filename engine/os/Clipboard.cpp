/*
 * Goes through SDL while its video subsystem is running, and otherwise through a string held in
 * this process.
 */
#include "engine/os/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Static.h"

namespace engine {
namespace {
Static<std::string> privateText;
}

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return *privateText;
    // SDL allocates the text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    privateText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
