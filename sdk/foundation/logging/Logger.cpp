/*
 * Sends each message to the outputs whose configuration accepts it. The configurations come from
 * loader classes found by reflection, or from a built-in one if there are none, and AddConfig
 * turns each into a processed form with its output, filter and sorted categories. LogFormat walks
 * a snapshot of these and asks Accepts, which compares the severity and then the categories
 * derived from the caller's function name. The list is guarded by mutex_, which methods lock again
 * while already holding it, so it has to be recursive.
 */
#include "sdk/foundation/logging/Logger.h"

#include <algorithm>
#include <set>

#include "engine/core/Console.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::FilteredLogger {

using Utility::ReflectionUtility;

Logger::Logger() {
    const auto loaderTypes = ReflectionUtility::GetInheritingTypes(engine::TypeOf<ILoggerOutputConfigLoader>());
    for (const engine::Type* type : loaderTypes) LoadFrom(*type);
    if (loaderTypes.empty()) {
        AddConfig(std::make_shared<BuiltInOutputConfig>());
        AutogenerateCategories = true;
    }
}

// The other outputs must work even if the configuration is broken, since they are what reports it.
void Logger::LoadFrom(const engine::Type& loaderType) {
    try {
        // Stored before Load runs, so a loader that has no config yet can still deliver one
        // through its event.
        const auto loader =
            loaders_.emplace_back(ReflectionUtility::CreateInstance(&loaderType).Share<ILoggerOutputConfigLoader>());
        loader->LoggerOutputConfigChangedFrom.Add(this, &Logger::OnConfigChanged);
        if (const OutputConfig config = loader->Load()) {
            AddConfig(config);
            if (loader->AutogenerateCategories()) AutogenerateCategories = true;
        }
    } catch (const std::exception& error) {
        engine::Console::Error(engine::Concat(loaderType.FullName(), " failed: ", error.what()));
    }
}

void Logger::OnConfigChanged(const OutputConfig& current, const OutputConfig& previous) {
    // Held across both steps, so no other thread's snapshot falls between the removal and the
    // addition.
    const std::lock_guard lock(mutex_);
    if (previous) RemoveConfig(previous);
    if (current) AddConfig(current);
    // Worked out afresh from all loaders, so it can also go back to false, and it replaces a value
    // set by hand.
    AutogenerateCategories = std::ranges::any_of(loaders_, &ILoggerOutputConfigLoader::AutogenerateCategories);
}

void Logger::AddConfig(const OutputConfig& config) {
    const std::lock_guard lock(mutex_);
    if (Find(config)) return Warn("You are trying to load already loaded config.");

    const Configuration added = outputConfigurations_.emplace_back(ProcessConfig(config));
    if (!builtInOutputConfiguration_ && dynamic_cast<BuiltInOutputConfig*>(config.get()))
        builtInOutputConfiguration_ = added;
    // A config that disables the built-in one has become the default. The built-in one leaves the
    // list but stays in its own member, from which RemoveConfig can bring it back.
    if (DefaultOutputConfiguration() != builtInOutputConfiguration_)
        std::erase(outputConfigurations_, builtInOutputConfiguration_);
}

void Logger::RemoveConfig(const OutputConfig& config) {
    const std::lock_guard lock(mutex_);
    const Configuration removed = Find(config);
    if (!removed) return;
    std::erase(outputConfigurations_, removed);
    // With two disabling configs, removing one leaves the other as the default, and the built-in
    // one stays out. Only when the last is gone does it return. The erase above must come first
    // for this test to see that.
    if (removed->disablesBuiltIn && builtInOutputConfiguration_ &&
        DefaultOutputConfiguration() == builtInOutputConfiguration_) {
        outputConfigurations_.push_back(builtInOutputConfiguration_);
    }
}

Logger::Configuration Logger::ProcessConfig(const OutputConfig& config) const {
    const engine::Type* type = config->OutputProviderType();
    if (!type || !type->IsCreatable() || !type->IsA(engine::TypeOf<Output::ILoggerOutput>())) {
        engine::Console::Warning("The logger's output class is unknown. Using the engine console.");
        type = &engine::TypeOf<Output::EngineConsoleOutput>();
    }
    // The filter and categories are read once here, so a later change to the config has no effect
    // until it is removed and added again.
    return std::make_shared<OutputConfiguration>(
        OutputConfiguration{config, OutputOfType(*type), type, config->TypeFilter(), config->DisableBuiltInOutput(),
                            SortedCategories(*config)});
}

std::shared_ptr<Output::ILoggerOutput> Logger::OutputOfType(const engine::Type& type) const {
    // Configs that name the same output class share one instance while one of them is in the list.
    const auto known = std::ranges::find(outputConfigurations_, &type, &OutputConfiguration::outputType);
    return known != outputConfigurations_.end() ? (*known)->output : type.Create().Share<Output::ILoggerOutput>();
}

std::vector<Config::CategoryConfig> Logger::SortedCategories(ILoggerOutputConfig& config) const {
    std::vector<Config::CategoryConfig> sorted;
    std::set<std::string> seen, duplicates;
    for (const auto& entry : config.Categories()) {
        if (!entry) continue;
        if (seen.insert(entry->category).second) {
            sorted.push_back(*entry);
        } else {
            duplicates.insert(entry->category);
        }
    }
    // More dots come first: "Game.Net.Http" before "Game.Net" before "Game". Accepts stops at the
    // first match, so the most specific entry decides. Equal depths keep the config's order.
    std::ranges::stable_sort(sorted, std::greater(),
                             [](const auto& entry) { return std::ranges::count(entry.category, '.'); });

    if (!duplicates.empty()) {
        // The config is not in the list yet, so this warning reaches only outputs added before it.
        Warn(engine::Concat("Output config '", engine::Replace(engine::TypeName(typeid(config)), "::", "."),
                            "' contains duplicate categories:\n", engine::Join("\n", duplicates),
                            "\nFirst found category will be used and duplicates will be removed. Remove duplicates "
                            "from config to get rid of this warning."));
    }
    return sorted;
}

void Logger::Warn(const std::string& message, Caller caller) const {
    LogFormat({message}, {}, Severity::Warning, caller);
}

void Logger::LogFormat(const MessageArgs& message, LogOptions options, Severity severity, Caller caller) const {
    // Shared by all configurations in the loop, so the function name is parsed at most once per
    // message.
    Categories categories;
    // The copy keeps the configurations alive and the loop valid even if an output adds or removes
    // a config while logging.
    for (const Configuration& configuration : Snapshot()) {
        if (Accepts(configuration, options.priority, severity, caller, categories)) {
            // Formatted anew for each output that accepts, so a builder of text may run several
            // times, or not at all.
            configuration->output->Log(message.GetMessage(), options.priority, severity, options.context);
        }
    }
}

bool Logger::CanDisplayLog(unsigned priority, Severity severity, Caller caller) const {
    Categories categories;
    return Accepts(DefaultOutputConfiguration(), priority, severity, caller, categories);
}

bool Logger::CanDisplayLog(const OutputConfig& config, unsigned priority, Severity severity, Caller caller) const {
    Categories categories;
    // A config that was never added is found as null, which Accepts answers with true.
    return Accepts(Find(config), priority, severity, caller, categories);
}

std::vector<Logger::Configuration> Logger::Snapshot() const {
    const std::lock_guard lock(mutex_);
    return outputConfigurations_;
}

Logger::Configuration Logger::Find(const OutputConfig& config) const {
    const std::lock_guard lock(mutex_);
    // Compares pointers: two configs with equal contents count as different.
    const auto found = std::ranges::find(outputConfigurations_, config, &OutputConfiguration::config);
    return found == outputConfigurations_.end() ? nullptr : *found;
}

Logger::Configuration Logger::DefaultOutputConfiguration() const {
    const std::lock_guard lock(mutex_);
    // The first disabling config in the list wins. Without one the result is the built-in
    // configuration, or null if none was ever added.
    const auto found = std::ranges::find_if(outputConfigurations_, &OutputConfiguration::disablesBuiltIn);
    return found == outputConfigurations_.end() ? builtInOutputConfiguration_ : *found;
}

bool Logger::Accepts(const Configuration& configuration, unsigned priority, Severity severity, Caller caller,
                     Categories& categories) const {
    if (!configuration) return true;
    if (!Overlap(severity, configuration->typeFilter)) return false;
    if (configuration->sortedCategories.empty() || !AutogenerateCategories) return true;

    if (!categories) categories = GenerateCategories(caller.function_name());
    for (const Config::CategoryConfig& entry : configuration->sortedCategories) {
        // The caller's list holds every prefix, so an entry "Game.Net" matches a call from
        // Game::Net::Http::Send by plain equality, while "Game.Ne" does not.
        if (std::ranges::count(*categories, entry.category) > 0) {
            // The first match is final. If it asks for priority 2, a message of priority 1 is
            // refused even if a broader entry would let it through.
            return Overlap(severity, entry.logTypeFilter) && priority >= entry.minimumPriority;
        }
    }
    return true;
}

// "void Game::Client<int>::Send(int)" is reduced to "Game::Client::Send", which gives "Game",
// "Game.Client" and "Game.Client.Send". "Widget::Draw" gives just "Widget".
std::vector<std::string> GenerateCategories(std::string_view functionName) {
    // The qualified name is the last word before the first parameter list, without its template arguments.
    std::string name;
    int depth = 0;
    // Left in, the parenthesis of this marker would end the name too early.
    for (const char c : engine::Replace(functionName, "(anonymous namespace)::", "")) {
        // Stops ahead of the operator's symbol, since the signs in operator< or operator() would
        // be taken for template brackets or a parameter list.
        if (name.ends_with("::operator") || (c == '(' && depth == 0)) break;
        if (c == '<' || c == '>') {
            depth += c == '<' ? 1 : -1;
        } else if (depth == 0 && (c == ' ' || c == '*' || c == '&')) {
            // What has been gathered so far was a return type or another leading word, so the name
            // starts over.
            name.clear();
        } else if (depth == 0) {
            name += c;
        }
    }

    std::vector<std::string> categories;
    for (const std::string& part : engine::Split(name, "::", engine::EmptyPieces::Drop)) {
        categories.push_back(categories.empty() ? part : categories.back() + "." + part);
    }
    // A class outside any namespace has only its own name.
    if (categories.size() == 2) categories.pop_back();
    return categories;
}

}  // namespace Velmora::FilteredLogger
