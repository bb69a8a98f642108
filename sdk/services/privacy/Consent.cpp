/*
 * Turns a set of consent flags into readable text, which the consent service puts in its log
 * lines.
 */
#include "sdk/services/privacy/Consent.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/Value.h"

namespace Velmora::Privacy {

std::string ToString(ConsentType kinds) {
    using enum ConsentType;
    if (kinds == None || kinds == All) return engine::Value::Of(kinds).ToText();
    // Bits outside All have no name, so the number is given instead: 9 yields "9", while 5 yields
    // "Legal, AgeCompliance".
    if (Without(kinds, All) != None) return std::to_string(static_cast<int>(kinds));

    std::vector<std::string> names;
    for (const ConsentType kind : {Legal, AdvertisingIdentifier, AgeCompliance}) {
        if (Overlap(kinds, kind)) names.push_back(engine::Value::Of(kind).ToText());
    }
    return engine::Join(", ", names);
}

}  // namespace Velmora::Privacy
