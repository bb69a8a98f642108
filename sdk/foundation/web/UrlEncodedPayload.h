#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "sdk/foundation/web/IWebRequestPayload.h"

namespace Velmora::Web {

// Form fields carried in the address: "?a=1&b=x%20y".
class UrlEncodedPayload : public IWebRequestPayload {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The values are escaped; the keys are taken as they are.
    static std::shared_ptr<UrlEncodedPayload> CreateFromDictionary(const Parameters& parameters = {});

    std::string Payload() const override { return payload_; }
    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
    std::string DefaultMethod() const override { return "GET"; }
    bool AttachToUri() const override { return true; }
    std::optional<std::string> BinaryData() const override { return std::nullopt; }

private:
    std::string payload_;
};

}  // namespace Velmora::Web
