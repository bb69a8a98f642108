#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

// The records that native plugins for social login, push notifications and game services exchange.
namespace Velmora::Plugins {

namespace Social {

enum class HttpMethod { Get, Post, Delete };

struct FacebookAccessToken {
    std::string TokenString;
    std::string UserId;
    engine::DateTime ExpirationTime;
    std::vector<std::string> Permissions;
};

struct FacebookLoginResult {
    std::shared_ptr<const FacebookAccessToken> accessToken;
};

}  // namespace Social

namespace PushNotifications {

struct Push {
    std::string text;
    std::string additionalData;
    std::string when;
    std::string type;
};

}  // namespace PushNotifications

namespace GameServices {

enum class TimeScope { All, Today, Week };

using GameCenterVerificationCallback =
    std::function<void(const std::string& publicKeyUrl, const std::string& signature, const std::string& salt,
                       const std::string& timestamp, const std::string& errorDescription)>;

}  // namespace GameServices
}  // namespace Velmora::Plugins
