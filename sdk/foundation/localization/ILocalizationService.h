#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Localization {

// Translates keys. The SDK ships no class for it.
class ILocalizationService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<ILocalizationService>& type);

    virtual std::string GetString(const std::string& key) const = 0;
    // Throws engine::FormatError if the values do not fit the text.
    virtual std::string GetStringFormat(const std::string& key, const std::vector<std::string>& values) const = 0;
    virtual bool TryGetString(const std::string& key, std::string& stringValue) const = 0;
    virtual void SetActiveLanguage(const std::string& language) = 0;
};

}  // namespace Velmora::Localization
