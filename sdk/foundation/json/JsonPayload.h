#pragma once

#include <memory>
#include <string>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/web/IWebRequestPayload.h"

namespace Velmora::Serialization::Json {

// JSON text as the body of a web request, in UTF-8 like all text here.
class JsonPayload : public Web::IWebRequestPayload {
public:
    explicit JsonPayload(std::string json) : json_(std::move(json)) {}
    static std::shared_ptr<JsonPayload> CreatePostFromObject(const auto& object) {
        return std::make_shared<JsonPayload>(Json::SerializeToString(object));
    }

    std::string Payload() const override { return json_; }
    std::optional<std::string> BinaryData() const override { return json_; }
    std::string ContentType() const override { return "application/json"; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachToUri() const override { return false; }

private:
    std::string json_;
};

// The same, made straight from an object.
class JsonHttpContent : public JsonPayload {
public:
    template <class T>
    explicit JsonHttpContent(const T& object) : JsonPayload(Json::SerializeToString(object)) {}
};

}  // namespace Velmora::Serialization::Json
