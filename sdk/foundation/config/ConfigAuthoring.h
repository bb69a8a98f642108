#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/facade/SelectorAttribute.h"

// What modules declare for the tools that write the configuration. The running SDK reads none of it.
namespace Velmora::Config {

// Adds one module's part to a node that belongs to another.
class ConfigNodeExtension : public engine::Asset {
public:
    virtual const engine::Type& ExtendedType() const = 0;
    virtual void MergeTo(ConfigNode& node) = 0;
};

// On a text field whose choices are values found elsewhere in the configuration.
struct ConfigValueSelectorAttribute : SelectorAttribute {
    explicit ConfigValueSelectorAttribute(std::string path, std::string fieldName = {})
        : Path(std::move(path)), FieldName(std::move(fieldName)) {}

    std::string Path;
    std::string FieldName;
};

struct ConfigNestedValueSelectorAttribute : ConfigValueSelectorAttribute {
    explicit ConfigNestedValueSelectorAttribute(std::string path, std::string fieldName = {}, bool onlyLeaves = false)
        : ConfigValueSelectorAttribute(std::move(path), std::move(fieldName)), OnlyLeaves(onlyLeaves) {}

    bool OnlyLeaves;
};

struct ConfigsMultipleValueSelectorAttribute : SelectorAttribute {
    ConfigsMultipleValueSelectorAttribute(std::vector<std::string> paths, std::vector<std::string> fieldNames)
        : Paths(std::move(paths)), FieldNames(std::move(fieldNames)) {}

    std::vector<std::string> Paths;
    std::vector<std::string> FieldNames;
};

// The former name of the start-up node, which no longer holds anything.
class ModulesFacadeConfig {};

}  // namespace Velmora::Config
