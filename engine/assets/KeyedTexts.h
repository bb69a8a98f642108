#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The children of an XML asset's root, in order, each as its "Key" attribute and all the text within it.
// Throws LoadError if the file is missing or malformed, has another root, or has a child without a key.
std::vector<std::pair<std::string, std::string>> ReadKeyedTexts(const std::string& path, const char* rootName);

}  // namespace engine
