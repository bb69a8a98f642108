#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora::Google::Sheets {

// The sheets of the spreadsheet from which the authoring tools fill a configuration node.
struct GoogleSheetsCache {
    static void Describe(engine::TypeBuilder<GoogleSheetsCache>& type);

    std::string PreferredSheetGuid() const;  // "" when there is no such sheet

    std::string url;
    std::vector<std::string> sheetsNames;
    std::vector<std::string> sheetsGuids;  // parallel to the names
    std::string preferredSheet;
};

}  // namespace Velmora::Google::Sheets
