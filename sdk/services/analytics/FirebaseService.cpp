/*
 * Adds two things to the platform's analytics: user property values are cut to the length limit,
 * and the platform's consent event is raised again as the service's own. The other calls are
 * forwarded in the header.
 */
#include "sdk/services/analytics/FirebaseService.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Firebase {
namespace {

std::optional<std::string> TruncateIfNecessary(const std::string& propertyName,
                                               const std::optional<std::string>& value) {
    constexpr std::size_t kLimit = FirebaseService::UserPropertyValueMaxLength;
    if (!value) {
        Log::WarningFormat("User-property '{0}' received a null value – passing null (clears property).", propertyName);
        return value;
    }
    // The limit counts code points, not bytes, so a cut never splits a UTF-8 sequence. Twenty
    // two-byte letters take 40 bytes but count as 20 and pass unchanged; a value of 40 characters
    // keeps its first 36.
    const std::u32string characters = engine::ToCodePoints(*value);
    if (characters.size() <= kLimit) return value;

    std::string cut = engine::ToUtf8(characters.substr(0, kLimit));
    Log::InfoFormat(
        "Length of the value for '{0}' User Property exceeded {1} characters and will be truncated before sending to "
        "Firebase. Original value: '{2}', Truncated value: '{3}'.",
        propertyName, kLimit, *value, cut);
    return cut;
}

}  // namespace

void FirebaseService::Describe(engine::TypeBuilder<FirebaseService>& type) {
    type.Base<CoreService, IFirebaseService>().Attribute(RequiredServices<Privacy::IConsentService>());
}

FirebaseService::FirebaseService() {
    // firebase_ is already bound here, since member initializers run before the constructor's
    // body. Subscribing now, before OnInitialize starts the platform, means that a decision made
    // during that start is relayed as well.
    firebase_.HasConsentChanged.Add(this, [this](bool hasConsent) { HasConsentChanged(hasConsent); });
}

void FirebaseService::SetUserPropertyString(const std::string& propertyName, const std::optional<std::string>& value) {
    firebase_.SetUserPropertyString(propertyName, TruncateIfNecessary(propertyName, value));
}

}  // namespace Velmora::Firebase
