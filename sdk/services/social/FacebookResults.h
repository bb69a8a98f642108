/*
 * Holds what the social SDK's calls hand back: a common base with the error, the cancellation and
 * the raw answer, and one derived type for each kind of call. Callbacks get them through the const
 * aliases at the end, so a receiver can read a result but not change it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "sdk/services/EventData.h"

namespace engine {
class Texture;
}

namespace Velmora::Facebook {

// How a call to the social SDK ended.
struct Result {
    // Not virtual: the static type picks the text, so print a derived result through its own type.
    std::string ToString() const;

    std::string Error;
    bool Cancelled = false;
    EventParameters ResultDictionary;
    std::string RawResult;
};

struct LoginResult : Result {
    // Without the tokens, or the raw result that holds them.
    std::string ToString() const;

    bool IsLoggedIn = false;
    std::string AuthenticationTokenString;
    std::string UserId;
    std::string AccessTokenString;
    engine::DateTime ExpirationTime;
    std::vector<std::string> Permissions;
};

struct GraphApiResult : Result {
    std::string ToString() const;

    std::vector<EventValue> ResultList;
    // Null if the answer brought no texture, so test it before use.
    std::shared_ptr<engine::Texture> Texture;
};

struct ShareResult : Result {
    std::string ToString() const;

    std::string PostId;
};

struct InviteResult : Result {
    std::string ToString() const;

    std::string RequestId;
    std::vector<std::string> Recipients;
};

// What callbacks are handed.
using IResult = const Result;
using ILoginResult = const LoginResult;
using IGraphApiResult = const GraphApiResult;
using IShareResult = const ShareResult;
using IInviteResult = const InviteResult;

}  // namespace Velmora::Facebook
