/*
 * Keeps one culture and one region for the whole program. Initialize fills both from the current
 * ones, each setter replaces one alone, and the getters hand out copies. A second Initialize
 * overwrites what the setters stored.
 */
#include "sdk/foundation/metadata/SystemLocaleProvider.h"

#include "engine/core/Static.h"

namespace Velmora::Metadata {
namespace {

struct SystemLocale {
    CultureInfo culture;
    RegionInfo region = RegionInfo::Current();
};
engine::Static<SystemLocale> locale;

}  // namespace

void SystemLocaleProvider::Initialize() {
    locale = {CultureInfo::Current(), RegionInfo::Current()};
}

CultureInfo SystemLocaleProvider::CultureInfo() {
    return locale->culture;
}
RegionInfo SystemLocaleProvider::RegionInfo() {
    return locale->region;
}
void SystemLocaleProvider::SetCultureInfo(Velmora::CultureInfo culture) {
    locale->culture = std::move(culture);
}
void SystemLocaleProvider::SetRegionInfo(Velmora::RegionInfo region) {
    locale->region = std::move(region);
}

}  // namespace Velmora::Metadata
