#pragma once

#include <optional>
#include <string>

namespace Velmora::Web {

// What a WebRequest carries, in its address or in its body.
class IWebRequestPayload {
public:
    virtual ~IWebRequestPayload() = default;

    virtual std::string Payload() const = 0;
    virtual std::string ContentType() const = 0;
    virtual std::string DefaultMethod() const = 0;
    virtual bool AttachToUri() const = 0;                       // whether Payload() is appended to the address
    virtual std::optional<std::string> BinaryData() const = 0;  // the body, if there is one
};

}  // namespace Velmora::Web
