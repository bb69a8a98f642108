/*
 * Reads the links from the LinkSettings asset, which is requested again through Links at each
 * call.
 */
#include "game/state/RemoteParameters.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "game/state/LinkSettings.h"

namespace game {

using namespace engine;

namespace {

Ref<LinkSettings> Links() {
    return Resources::Load<LinkSettings>("settings/links");
}

}  // namespace

std::string RemoteParameters::Earth2_Youtube_Link() {
    return Links()->earth2Trailer;
}

std::string RemoteParameters::QuotesLink(World world, int languageId) {
    constexpr int kEnglish = 0;
    const Ref<LinkSettings> links = Links();
    // A language without a file of its own, such as none chosen yet, reads the English one.
    for (const int language : {languageId, kEnglish}) {
        // The first match in list order wins, so an entry for any language hides a more specific
        // one listed after it. Both Mars stages read the entries filed under Mars.
        for (const QuoteFile& quotes : links->quotes) {
            if (quotes.world != (IsMars(world) ? World::Mars : world)) continue;
            if (quotes.language != language && quotes.language != QuoteFile::kAnyLanguage) continue;
            return Format("{0}/v0/b/{1}/o/{2}?alt=media&token={3}", links->fileStore, links->bucket, quotes.file,
                          quotes.token);
        }
    }
    // Reached when the world has no entry for the language, for English or for any language.
    throw std::out_of_range(Format("There is no quote file for language {0}.", languageId));
}

}  // namespace game
