#pragma once

#include <optional>
#include <string>

#include "engine/core/JsonValue.h"

namespace crosspromo {

// What the sample server offers: its answers to the two queries, its pages and its media.
struct SampleCatalogue {
    static constexpr const char* kBannerPage = "/templates/banner-container.html";
    static constexpr const char* kMoreGamesPage = "/more-games.html";

    struct File {
        std::string bytes;
        std::string contentType;
    };

    static std::string StorePage(const std::string& bundleId);
    engine::JsonValue Queues(const engine::JsonValue& query, const std::string& pattern) const;
    engine::JsonValue MoreGames() const;
    std::optional<File> Find(const std::string& path) const;

    std::string url;
    // The port that speaks TLS. It is given with "http://", which the client must turn into "https://".
    std::string moreGamesUrl;
};

}  // namespace crosspromo
