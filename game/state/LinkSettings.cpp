/*
 * Registers the fields of QuoteFile and LinkSettings by name for reflection.
 */
#include "game/state/LinkSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void QuoteFile::Describe(engine::TypeBuilder<QuoteFile>& type) {
    type.Field("world", &QuoteFile::world)
        .Field("language", &QuoteFile::language)
        .Field("file", &QuoteFile::file)
        .Field("token", &QuoteFile::token);
}

// The names are plain strings, so the compiler does not notice when one no longer matches its
// member.
void LinkSettings::Describe(engine::TypeBuilder<LinkSettings>& type) {
    type.Field("earth2Trailer", &LinkSettings::earth2Trailer)
        .Field("fileStore", &LinkSettings::fileStore)
        .Field("bucket", &LinkSettings::bucket)
        .Field("quotes", &LinkSettings::quotes);
}

}  // namespace game
