/*
 * Gives each tracker's event log two names, the plain one and a readable one derived from it.
 */
#include "sdk/revenue/EventHistory.h"

namespace Velmora::BusinessLogic {
namespace {

// "IapRevenueTracking" becomes "Iap Revenue Tracking". A run of capitals is split letter by
// letter, and a leading capital gets no space.
std::string AddSpacesToClassName(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !spaced.empty()) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

}  // namespace

EventHistory::EventHistory(std::string name) : EventLog(name, AddSpacesToClassName(name)) {}

}  // namespace Velmora::BusinessLogic
