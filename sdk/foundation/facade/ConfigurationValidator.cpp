/*
 * Sorts a project's data assets for a check: other assets come from the full list, configuration
 * nodes from the caller's list.
 */
#include "sdk/foundation/facade/ConfigurationValidator.h"

#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Tools::ConfigurationValidator {

ValidationContext::ValidationContext(const DataAssets& allDataAssets, ConfigNodes usedConfigNodes)
    : usedConfigNodes_(std::move(usedConfigNodes)) {
    for (const auto& asset : allDataAssets) {
        // Drops every node, used or not; the used ones are appended below.
        if (!dynamic_cast<const Config::ConfigNode*>(asset.get())) nonConfigDataAssets_.push_back(asset);
    }
    allDataAssets_ = nonConfigDataAssets_;
    allDataAssets_.insert(allDataAssets_.end(), usedConfigNodes_.begin(), usedConfigNodes_.end());
}

}  // namespace Velmora::Tools::ConfigurationValidator
