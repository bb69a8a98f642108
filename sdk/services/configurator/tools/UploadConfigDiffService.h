#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/web/WebRequest.h"

namespace Velmora::WebConfigurator {

class UploadConfigDiffPayload final : public Web::IWebRequestPayload {
public:
    explicit UploadConfigDiffPayload(std::string fileText) : text_(std::move(fileText)) {}

    std::string Payload() const override { return text_; }
    std::optional<std::string> BinaryData() const override { return text_; }
    std::string ContentType() const override { return "application/octet-stream"; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachToUri() const override { return false; }

private:
    std::string text_;
};

// Sends the last patch that was applied back to the configuration service, for testers to compare.
class UploadConfigDiffService final : public CoreService {
public:
    static void Describe(engine::TypeBuilder<UploadConfigDiffService>& type);
    // Does nothing unless this service is running.
    static void UploadIfInitialized();

    void SendRequestUploadConfigDiff() const;

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

// Reads two remote flags: one uploads the patch, once in an installation, and the other adds the secret menu.
class UploadConfig : public engine::Object {
public:
    static constexpr const char* FirebaseRemoteConfigParameterSendConfig = "SEND_CONFIG";
    static constexpr const char* FirebaseRemoteConfigParameterSecretMenu = "ENABLE_SEND_CONFIG_MENU";
    static constexpr const char* ParameterName = "uploadConfig";

    // Waits for the SDK's start if need be.
    void Initialize();

private:
    void Start();
};

}  // namespace Velmora::WebConfigurator
