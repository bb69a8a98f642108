#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/reflect/TypeBuilder.h"

// What cross-promotion shares with advertising, which stands below it.
namespace Velmora::CrossPromo {

enum class AdUnit { EmbeddedSquare, Banner, Interstitial, Rewarded, MoreGames, InteractiveIcon };

// The pattern selector's parameters for one ad unit. A pattern has a letter for each impression: "m" for mediation,
// "c" for cross-promotion, "b" or "o" for bidding.
struct SelectorData {
    static constexpr const char* InitialDefaultPattern = "mmmm";
    static constexpr const char* InitialPayerPattern = "mcm";

    static void Describe(engine::TypeBuilder<SelectorData>& type);
    std::string ToString() const;

    std::string adUnit;
    std::string defaultPattern = InitialDefaultPattern;
    bool payerPatternOn = false;
    std::string payerPattern = InitialPayerPattern;
    bool ecpmOn = false;  // choose by price in place of the default pattern
    float ecpmThreshold = 0;
    int timeoutMs = 0;
    bool loopPayerPattern = false;
    bool persistData = true;  // being a payer, and the place in the payer pattern, outlast the run
    bool useOpenRtbInNoFill = true;
    float openRtbBidFloor = 0;
};

// The service that implements this gives the pattern selectors their parameters.
class ISelectorDataSource {
public:
    virtual ~ISelectorDataSource() = default;

    // None if there are none for the unit.
    virtual engine::Task<std::optional<SelectorData>> GetPatternSelectorDataAsync(AdUnit adUnit,
                                                                                  engine::CancellationToken token) = 0;
};

}  // namespace Velmora::CrossPromo
