#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Asset;
}
namespace Velmora::Config {
class ConfigNode;
}

// The checks that the authoring tools run on configuration and data assets before a build.
namespace Velmora::Tools::ConfigurationValidator {

enum class ValidationSeverity { Info, Warning, Error };

struct ValidationResult {
    ValidationSeverity Severity = ValidationSeverity::Info;
    std::string Message;

    bool operator==(const ValidationResult&) const = default;
};

// What a check of the whole project sees. A configuration node that is not in use is left out.
class ValidationContext {
public:
    using DataAssets = std::vector<std::shared_ptr<engine::Asset>>;
    using ConfigNodes = std::vector<std::shared_ptr<Config::ConfigNode>>;

    ValidationContext(const DataAssets& allDataAssets, ConfigNodes usedConfigNodes);

    const ConfigNodes& UsedConfigNodes() const { return usedConfigNodes_; }
    const DataAssets& NonConfigDataAssets() const { return nonConfigDataAssets_; }
    // The two lists above, the configuration nodes last.
    const DataAssets& AllDataAssets() const { return allDataAssets_; }
    const DataAssets& DataAssetsForValidation() const { return allDataAssets_; }

private:
    ConfigNodes usedConfigNodes_;
    DataAssets nonConfigDataAssets_;
    DataAssets allDataAssets_;
};

// An asset that can check itself.
class IPreBuildValidatedDataAsset {
public:
    virtual ~IPreBuildValidatedDataAsset() = default;
    // Empty when all is well.
    virtual std::vector<ValidationResult> ValidatePrebuild() const = 0;
};

// A check of the whole project.
class IConfigurationValidationExtension {
public:
    virtual ~IConfigurationValidationExtension() = default;
    virtual std::vector<ValidationResult> Validate(const ValidationContext& validationContext) const = 0;
};

// Adds one line to the report.
class IConfigurationValidationReportMetadataProvider {
public:
    virtual ~IConfigurationValidationReportMetadataProvider() = default;
    virtual std::string GetReportMetadataLine() const = 0;
};

}  // namespace Velmora::Tools::ConfigurationValidator
