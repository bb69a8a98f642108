/*
 * Lists the cached fields for reflection and finds the identifier of the preferred sheet by
 * matching its name.
 */
#include "sdk/foundation/text/GoogleSheetsCache.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Google::Sheets {

void GoogleSheetsCache::Describe(engine::TypeBuilder<GoogleSheetsCache>& type) {
    type.Field("url", &GoogleSheetsCache::url)
        .Field("sheetsNames", &GoogleSheetsCache::sheetsNames)
        .Field("sheetsGuids", &GoogleSheetsCache::sheetsGuids)
        .Field("preferredSheet", &GoogleSheetsCache::preferredSheet);
}

std::string GoogleSheetsCache::PreferredSheetGuid() const {
    // Stops at the end of the shorter list, so lists of unequal length cannot be overrun. If a
    // name occurs twice, the first one wins.
    for (std::size_t i = 0; i < std::min(sheetsNames.size(), sheetsGuids.size()); ++i) {
        if (sheetsNames[i] == preferredSheet) return sheetsGuids[i];
    }
    return {};
}

}  // namespace Velmora::Google::Sheets
