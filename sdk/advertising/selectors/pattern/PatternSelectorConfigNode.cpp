/*
 * Reduces the manually entered selector patterns to the letters m, c, b and o, builds the default
 * selector parameters, and registers the node's two fields for reflection.
 */
#include "sdk/advertising/selectors/pattern/PatternSelectorConfigNode.h"

#include "engine/core/Strings.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements::Selectors {
namespace {

std::string Sanitized(std::string_view pattern) {
    const std::string lower = engine::ToLower(pattern);
    std::string kept = lower;
    if (std::erase_if(kept, [](char c) { return std::string_view("mcbo").find(c) == std::string_view::npos; }) > 0) {
        Log::WarningFormat(
            "[PatternSelectorConfigNode]: {0} contained invalid characters. Only 'm' 'c' 'b' and 'o' are allowed. "
            "Defaulting to 'm'.",
            lower);
    }
    // Valid letters survive in their order: "CxM" is lowered to "cxm" and kept as "cm". A pattern
    // with no valid letter, or an empty one, becomes "m", so the result is never empty.
    return kept.empty() ? PatternSelectorConfigNode::defaultPatternString : kept;
}

}  // namespace

SelectorData CreateDefaultSelector() {
    return {.defaultPattern = PatternSelectorConfigNode::defaultPatternString,
            .payerPattern = "cmm",
            .ecpmThreshold = 0.01f,
            .timeoutMs = 45000};
}

void PatternSelectorConfigNode::Describe(engine::TypeBuilder<PatternSelectorConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("loadRemoteSelectorConfiguration", &PatternSelectorConfigNode::loadRemoteSelectorConfiguration)
        .Field("selectorConfigManual", &PatternSelectorConfigNode::selectorConfigManual);
}

bool PatternSelectorConfigNode::Validate() {
    // Both patterns are rewritten in place, ahead of the base class's own check.
    selectorConfigManual.defaultPattern = Sanitized(selectorConfigManual.defaultPattern);
    selectorConfigManual.payerPattern = Sanitized(selectorConfigManual.payerPattern);
    return ConfigNode::Validate();
}

}  // namespace Velmora::Advertisements::Selectors
