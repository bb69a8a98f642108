#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Privacy {

// Flags.
enum class ConsentType { None = 0, Legal = 1, AdvertisingIdentifier = 2, AgeCompliance = 4, All = 7 };

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
    return static_cast<ConsentType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ConsentType Without(ConsentType kinds, ConsentType removed) {
    return static_cast<ConsentType>(static_cast<int>(kinds) & ~static_cast<int>(removed));
}
constexpr bool Overlap(ConsentType a, ConsentType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}
// A member's name, or the names of the flags: "Legal, AdvertisingIdentifier".
std::string ToString(ConsentType kinds);

enum class ConsentStatus { Unknown, Granted, Denied, Unavailable };

// NoStrictAgeSignal: age compliance was denied only because the user would not share an age signal.
enum class ConsentContextFlags { None, NoStrictAgeSignal };

// One decision of the user.
struct Consent {
    Consent() = default;
    Consent(ConsentType type, std::string serviceIdentifier, ConsentStatus status,
            ConsentContextFlags contextFlags = ConsentContextFlags::None)
        : Type(type), ServiceIdentifier(std::move(serviceIdentifier)), Status(status), ContextFlags(contextFlags) {}
    Consent(ConsentType type, ConsentStatus status, ConsentContextFlags contextFlags = ConsentContextFlags::None)
        : Consent(type, "", status, contextFlags) {}
    bool operator==(const Consent&) const = default;

    ConsentType Type = ConsentType::None;
    std::string ServiceIdentifier;  // of a legal consent: the data-processing service that it is about
    ConsentStatus Status = ConsentStatus::Unknown;
    ConsentContextFlags ContextFlags = ConsentContextFlags::None;
};

// A failure if there is an error, else a success if there is a list, even an empty one, else invalid.
struct ConsentViewResult {
    using Errors = std::map<ConsentType, std::string>;

    ConsentViewResult() = default;
    explicit ConsentViewResult(std::vector<Consent> consents, std::string error = {}, Errors consentErrors = {})
        : Error(std::move(error)), ConsentErrors(std::move(consentErrors)), Consents(std::move(consents)) {}
    explicit ConsentViewResult(Consent consent) : Consents(std::vector{std::move(consent)}) {}
    explicit ConsentViewResult(std::string error) : Error(std::move(error)) {}

    std::string Error;
    Errors ConsentErrors;  // by the kind of the view that failed
    std::optional<std::vector<Consent>> Consents;
};

}  // namespace Velmora::Privacy
