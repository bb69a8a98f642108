#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"
#include "tools/driver/Driver.h"

namespace drive {

// Runs commands, one a line, and prints what they ask for. A Failure starts with the script's name and the line.
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out);

// A saved value as `get` prints it.
std::string SavedText(const engine::PrefValue& value);

// One line for each command.
std::string CommandHelp();

}  // namespace drive
