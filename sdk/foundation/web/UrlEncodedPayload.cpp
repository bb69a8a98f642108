/*
 * Builds the query text in the order of the list, keeping repeated keys.
 */
#include "sdk/foundation/web/UrlEncodedPayload.h"

#include "engine/core/Strings.h"

namespace Velmora::Web {

std::shared_ptr<UrlEncodedPayload> UrlEncodedPayload::CreateFromDictionary(const Parameters& parameters) {
    auto result = std::make_shared<UrlEncodedPayload>();
    for (const auto& [key, value] : parameters) {
        // Only the first pair finds the text empty and gets the "?"; with no pairs the address
        // stays unchanged.
        result->payload_ += (result->payload_.empty() ? "?" : "&") + key + "=" + engine::UrlEncode(value);
    }
    return result;
}

}  // namespace Velmora::Web
