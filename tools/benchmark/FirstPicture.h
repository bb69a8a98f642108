#pragma once

namespace benchmark {

// Starts the game itself, beside this program, and times its launch up to the first picture that it shows. It draws on
// a display if there is one, and otherwise as SDL_VIDEODRIVER says.
bool MeasureFirstPicture();

}  // namespace benchmark
