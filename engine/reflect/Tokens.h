/*
 * Cuts text into trimmed pieces without copying, so the views it returns point into the caller's
 * text, which must outlive them.
 */
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine::detail {

inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // In all-blank text the min removes everything, and the npos + 1 below wraps to 0, so the
    // result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The trimmed pieces between any of the separators, without the empty ones.
inline std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> tokens;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto token = Trimmed(text.substr(start, end - start)); !token.empty()) tokens.push_back(token);
        start = end + 1;
    }
    return tokens;
}

}  // namespace engine::detail
