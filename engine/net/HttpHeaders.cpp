/*
 * Keeps headers in a plain list searched from the front without regard to case; Set erases before
 * it appends, so a replaced header moves to the end.
 */
#include "engine/net/HttpHeaders.h"

#include "engine/core/Strings.h"

namespace engine {

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [key, value] : headers_) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

void HttpHeaders::Set(std::string name, std::string value) {
    std::erase_if(headers_, [&](const Header& header) { return EqualsIgnoreCase(header.first, name); });
    headers_.emplace_back(std::move(name), std::move(value));
}

}  // namespace engine
