#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The headers of a request or an answer, in order. Names are compared without regard to case.
class HttpHeaders {
public:
    using Header = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Header> headers) : headers_(headers) {}

    std::optional<std::string> Find(std::string_view name) const;
    void Set(std::string name, std::string value);  // replaces one of the same name

    auto begin() const { return headers_.begin(); }
    auto end() const { return headers_.end(); }

private:
    std::vector<Header> headers_;
};

}  // namespace engine
