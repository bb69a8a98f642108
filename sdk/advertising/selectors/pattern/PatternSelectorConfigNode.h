#pragma once

#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Advertisements::Selectors {

using CrossPromo::SelectorData;

// The parameters that hold when nothing else is known: always mediation first.
SelectorData CreateDefaultSelector();

// Where the pattern selectors take their parameters from.
class PatternSelectorConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "PatternSelectorConfigNode";
    static constexpr const char* defaultPatternString = "m";

    static void Describe(engine::TypeBuilder<PatternSelectorConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    // Drops unknown letters from the manual patterns.
    bool Validate() override;

    bool loadRemoteSelectorConfiguration = true;
    SelectorData selectorConfigManual = CreateDefaultSelector();
};

}  // namespace Velmora::Advertisements::Selectors
