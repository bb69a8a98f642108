#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/state/World.h"

namespace game {

// One file of quotes in the cloud file store.
struct QuoteFile {
    static constexpr int kAnyLanguage = -1;
    static void Describe(engine::TypeBuilder<QuoteFile>& type);

    World world = World::Earth;
    int language = kAnyLanguage;
    std::string file;
    std::string token;
};

// The addresses that RemoteParameters gives out, from assets/settings/links.xml.
class LinkSettings : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<LinkSettings>& type);

    std::string earth2Trailer;
    std::string fileStore;
    std::string bucket;
    std::vector<QuoteFile> quotes;
};

}  // namespace game
