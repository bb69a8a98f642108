/*
 * Registers the selector parameters by name for reflection and gives them a short text form.
 */
#include "sdk/advertising/selectors/SelectorData.h"

#include "engine/core/Format.h"

namespace Velmora::CrossPromo {

void SelectorData::Describe(engine::TypeBuilder<SelectorData>& type) {
    type.Field("adUnit", &SelectorData::adUnit)
        .Field("defaultPattern", &SelectorData::defaultPattern)
        .Field("payerPatternOn", &SelectorData::payerPatternOn)
        .Field("payerPattern", &SelectorData::payerPattern)
        .Field("ecpmOn", &SelectorData::ecpmOn)
        .Field("ecpmThreshold", &SelectorData::ecpmThreshold)
        .Field("timeoutMs", &SelectorData::timeoutMs)
        .Field("loopPayerPattern", &SelectorData::loopPayerPattern)
        .Field("persistData", &SelectorData::persistData)
        .Field("useOpenRtbInNoFill", &SelectorData::useOpenRtbInNoFill)
        .Field("openRtbBidFloor", &SelectorData::openRtbBidFloor);
}

// Patterns appear only if they differ from the initial ones, whether or not the payer pattern is
// switched on. With the default pattern "mc", the rest initial and a timeout of 500, the text is
// "D: mc, Timeout: 500, ". The closing comma and space are part of it.
std::string SelectorData::ToString() const {
    std::string text;
    if (defaultPattern != InitialDefaultPattern) text += "D: " + defaultPattern + ", ";
    if (payerPattern != InitialPayerPattern) text += "Payer: " + payerPattern + ", ";
    if (ecpmOn) text += engine::Format("eCPM: {0}, ", ecpmThreshold);
    return text + engine::Format("Timeout: {0}, ", timeoutMs);
}

}  // namespace Velmora::CrossPromo
