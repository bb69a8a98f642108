#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace engine {

// The application's life: its start, its frames and its end. Whoever owns the loop (the window, the driver or a
// test) calls these from the main thread. Drawing is separate, so a frame can be stepped without it.
class Engine {
public:
    // Raised by Start: before the first scene is built, and between its OnCreate and OnStart calls.
    static Delegate<>& BeforeFirstScene();
    static Delegate<>& AfterFirstSceneCreated();

    // Loads and starts the first scene. A mistake in its files is thrown.
    static void Start(std::string firstScene);
    // Runs one frame, this long after the last.
    static void Step(double realSeconds);

    // Each tells the components, if it is a change.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();

    // Asks the loop's owner to call Quit.
    static void RequestQuit();
    static bool IsQuitRequested();
    // Sends OnQuit and destroys every node.
    static void Quit();

private:
    template <class Hook>
    static void Broadcast(std::string_view hookName, Hook hook);
};

}  // namespace engine
