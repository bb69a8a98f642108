/*
 * Turns the results of social SDK calls into text for people to read. The share, invite and graph
 * results put their own fields first and then append the base text, while the login result builds
 * its line alone.
 */
#include "sdk/services/social/FacebookResults.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Velmora::Facebook {

using engine::Format;

std::string Result::ToString() const {
    return Format("{0} :: Error={1}, Cancelled={2}\nRawResult:\n{3}\n", "Result", Error, Cancelled, RawResult);
}

// Does not call Result::ToString, since that would print RawResult.
std::string LoginResult::ToString() const {
    return Format("{0} :: IsLoggedIn={1}, UserId={2}, ExpirationTime={3}, Error={4}, Cancelled={5}", "LoginResult",
                  IsLoggedIn, UserId, ExpirationTime, Error, Cancelled);
}

// Prints only whether there is a texture.
std::string GraphApiResult::ToString() const {
    return Format("{0} :: HasTexture={1}\n{2}", "GraphApiResult", Texture != nullptr, Result::ToString());
}

std::string ShareResult::ToString() const {
    return "ShareResult :: PostId=" + PostId + "\n" + Result::ToString();
}

std::string InviteResult::ToString() const {
    return Format("{0} :: RequestId={1}, Recipients={2}\n{3}", "InviteResult", RequestId,
                  engine::Join(", ", Recipients), Result::ToString());
}

}  // namespace Velmora::Facebook
