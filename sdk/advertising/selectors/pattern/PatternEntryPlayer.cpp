/*
 * Turns a pattern string such as "mcb" into steps and keeps a place among them. Each letter gives
 * one entry, even an unknown one, so an index means the same position in the string and in the
 * steps. Moves are announced through OnStepChanged.
 */
#include "sdk/advertising/selectors/pattern/PatternEntryPlayer.h"

#include "engine/core/Strings.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements::Selectors {

char GetChar(PatternEntry entry) {
    constexpr std::string_view kLetters = "imcb";
    if (static_cast<std::size_t>(entry) >= kLetters.size()) throw std::out_of_range("entry");
    return kLetters[static_cast<std::size_t>(entry)];
}

PatternEntry ToPatternEntry(char c) {
    // The cast keeps std::tolower defined for negative char values.
    switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'm': return PatternEntry::Mediation;
        case 'c': return PatternEntry::CrossPromotion;
        case 'b':
        case 'o': return PatternEntry::Bidding;
    }
    Log::ErrorFormat("Invalid pattern entry character \"{0}\".", c);
    return PatternEntry::Invalid;
}

PatternEntryPlayer::PatternEntryPlayer(std::string name, std::string_view patternString, bool loop)
    : name_(std::move(name)), patternString_(engine::ToLower(patternString)), loop_(loop) {
    // At least one entry must exist, as CurrentStep reads entries_ without a check.
    if (patternString_.empty()) {
        Log::Warning("[PatternSelector] null pattern string provided, using \"m\" as a fallback.");
        patternString_ = "m";
    }
    std::ranges::transform(patternString_, std::back_inserter(entries_), ToPatternEntry);
}

void PatternEntryPlayer::SetIndex(int index) {
    const int last = static_cast<int>(entries_.size()) - 1;
    // With "mcb" the last index is 2: moving to 3 gives 0 if the pattern loops and 2 otherwise. A
    // negative index becomes 0.
    index_ = index > last && loop_ ? 0 : std::clamp(index, 0, last);
    OnStepChanged();
}

void PatternEntryPlayer::AdvanceStep() {
    SetIndex(index_ + 1);
    OnStepChanged();
}

void PatternEntryPlayer::Reset() {
    SetIndex(0);
    OnStepChanged();
}

}  // namespace Velmora::Advertisements::Selectors
