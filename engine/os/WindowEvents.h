#pragma once

namespace engine {

// Hands what has happened to the window to the engine: the pointer and keys to InputFeed, focus and closing to Engine,
// and minimising and restoring as pause and resume. While the engine is paused it sleeps a moment for the next event.
void PumpWindowEvents();

}  // namespace engine
