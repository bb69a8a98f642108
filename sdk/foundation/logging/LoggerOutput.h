#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "sdk/foundation/logging/LogMessage.h"

// Where log messages go, and the configs that say which ones do.
namespace Velmora::FilteredLogger {

namespace Output {

// May be called from any thread.
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;
    // The context may be null.
    virtual void Log(const std::string& message, unsigned priority, Severity severity,
                     const engine::Object* context) = 0;
};

class EngineConsoleOutput : public ILoggerOutput {
public:
    static void Describe(engine::TypeBuilder<EngineConsoleOutput>& type);
    void Log(const std::string& message, unsigned priority, Severity severity, const engine::Object* context) override;
};

// The process's standard output.
class ConsoleOutput : public ILoggerOutput {
public:
    static void Describe(engine::TypeBuilder<ConsoleOutput>& type);
    void Log(const std::string& message, unsigned priority, Severity severity, const engine::Object* context) override;
};

}  // namespace Output

namespace Config {

// The filter for messages from one namespace, class or method, named with dots.
struct CategoryConfig {
    static void Describe(engine::TypeBuilder<CategoryConfig>& type);
    static Severity EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError);
    static Severity EvaluateSeverityFilter(std::span<const bool, 3> severityStates);

    std::string category;
    Severity logTypeFilter = kEverySeverity;
    unsigned minimumPriority = 0;
    bool readOnlyCategory = false;
};

}  // namespace Config

using CategoryList = std::vector<std::shared_ptr<Config::CategoryConfig>>;

// The logger reads a config when it is added, so that other threads never see one that is being changed.
class ILoggerOutputConfig {
public:
    virtual ~ILoggerOutputConfig() = default;

    virtual CategoryList Categories() = 0;
    virtual Severity TypeFilter() const = 0;
    // A class derived from ILoggerOutput; null stands for the engine's console.
    virtual const engine::Type* OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;
};

// The logger creates every registered class that implements this.
class ILoggerOutputConfigLoader {
public:
    virtual ~ILoggerOutputConfigLoader() = default;

    virtual bool AutogenerateCategories() const = 0;
    // May give null.
    virtual std::shared_ptr<ILoggerOutputConfig> Load() = 0;

    // The new config, then the old one; either may be null.
    engine::Delegate<std::shared_ptr<ILoggerOutputConfig>, std::shared_ptr<ILoggerOutputConfig>>
        LoggerOutputConfigChangedFrom;
};

// Everything, to the engine's console.
class BuiltInOutputConfig : public ILoggerOutputConfig {
public:
    CategoryList Categories() override { return {}; }
    Severity TypeFilter() const override { return kEverySeverity; }
    const engine::Type* OutputProviderType() const override;
    bool DisableBuiltInOutput() const override { return false; }
};

class BuiltInOutputConfigLoader : public ILoggerOutputConfigLoader {
public:
    static void Describe(engine::TypeBuilder<BuiltInOutputConfigLoader>& type);

    bool AutogenerateCategories() const override { return !config_->Categories().empty(); }
    std::shared_ptr<ILoggerOutputConfig> Load() override { return config_; }

private:
    std::shared_ptr<BuiltInOutputConfig> config_ = std::make_shared<BuiltInOutputConfig>();
};

}  // namespace Velmora::FilteredLogger
