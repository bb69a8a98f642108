#pragma once

#include <string>

namespace engine {

// The system clipboard. Without a window it is private to this process.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace engine
