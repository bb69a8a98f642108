#pragma once

#include <string>

#include "engine/os/Device.h"

namespace Velmora {

// A language and, where known, the region whose form of it is meant. The default is the invariant culture.
struct CultureInfo {
    static CultureInfo Current() { return {engine::Device::Language(), engine::Device::Region()}; }

    std::string Name() const { return region.empty() ? language : language + "-" + region; }  // "de-DE"
    std::string TwoLetterISOLanguageName() const { return language.empty() ? "iv" : language; }

    std::string language;
    std::string region;
};

// A country or region.
struct RegionInfo {
    static RegionInfo Current() {
        const std::string region = engine::Device::Region();
        return {region.size() == 2 ? region : "US"};
    }

    std::string TwoLetterISORegionName;
};

}  // namespace Velmora
