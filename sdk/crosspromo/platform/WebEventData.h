#pragma once

#include "sdk/crosspromo/model/IAd.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/logging/Log.h"

// The data of a web view's "click" and "impression" events.
namespace Velmora::CrossPromo {

// One game of a split page.
struct WebEventData {
    static void Describe(engine::TypeBuilder<WebEventData>& type);
    Urls links;
    std::string platformId;
};

struct WebAppImpressEvent {
    static void Describe(engine::TypeBuilder<WebAppImpressEvent>& type);
    std::vector<WebEventData> data;
};

struct MoreGamesClickCallbackData {
    static void Describe(engine::TypeBuilder<MoreGamesClickCallbackData>& builder);
    std::string type;
    std::string platformId;
};

struct MoreGamesImpressionCallbackData {
    static void Describe(engine::TypeBuilder<MoreGamesImpressionCallbackData>& builder);
    std::string type;
    std::vector<std::string> platformIds;
};

// Null for malformed data, which is logged.
template <class T>
std::shared_ptr<T> ReadEventData(const std::string& data) {
    try {
        return Json::DeserializeFromString<T>(data);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Dropped an event with malformed data {0}: {1}", data, error);
        return nullptr;
    }
}

}  // namespace Velmora::CrossPromo
