#pragma once

#include <memory>

#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/logging/LoggerConfiguratorConfigNode.h"

namespace Velmora::FilteredLoggerConfigurator {

// Gives the logger the "logger" node, and gives it again whenever a patch has changed it.
class LoggerConfiguratorOutputLoader : public engine::Object, public FilteredLogger::ILoggerOutputConfigLoader {
public:
    static void Describe(engine::TypeBuilder<LoggerConfiguratorOutputLoader>& type);

    // The node loaded last, by any instance; null before that.
    static std::shared_ptr<Configuration::LoggerConfiguratorConfigNode> LoggerOutputConfig();
    std::shared_ptr<Configuration::LoggerConfiguratorConfigNode> LoadConfig();

    bool AutogenerateCategories() const override;
    std::shared_ptr<FilteredLogger::ILoggerOutputConfig> Load() override { return LoadConfig(); }

private:
    void OnConfigNodeUpdatedExternally();
};

class ILoggerConfiguratorService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<ILoggerConfiguratorService>& type);

    virtual std::shared_ptr<FilteredLogger::ILoggerOutputConfig> LoggerOutputConfig() const = 0;
};

// Shows the logger's node to the rest of the SDK. The logger itself does not wait for any service.
class LoggerConfiguratorService : public AsyncCoreService, public ILoggerConfiguratorService {
public:
    static void Describe(engine::TypeBuilder<LoggerConfiguratorService>& type);

    std::shared_ptr<FilteredLogger::ILoggerOutputConfig> LoggerOutputConfig() const override {
        return LoggerConfiguratorOutputLoader::LoggerOutputConfig();
    }

private:
    void OnInitialize(ResultCallback done) override { done(true); }
    void OnDeinitialize(Action done) override { done(); }
};

}  // namespace Velmora::FilteredLoggerConfigurator
