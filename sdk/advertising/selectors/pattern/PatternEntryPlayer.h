#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace Velmora::Advertisements::Selectors {

enum class PatternEntry { Invalid, Mediation, CrossPromotion, Bidding };

// Throws for a number that is no entry.
char GetChar(PatternEntry entry);
// In either case. An unknown letter is logged, and gives Invalid.
PatternEntry ToPatternEntry(char c);

// A place in a pattern. Past the end it starts again if it loops, and else stays on the last step.
class PatternEntryPlayer {
public:
    static constexpr const char* DefaultName = "Default";
    static constexpr const char* PayerName = "Payer";

    // An empty pattern counts as "m".
    PatternEntryPlayer(std::string name, std::string_view patternString, bool loop);

    const std::string& Name() const { return name_; }
    const std::string& PatternString() const { return patternString_; }
    bool Loop() const { return loop_; }

    PatternEntry CurrentStep() const { return entries_[static_cast<std::size_t>(index_)]; }
    int Index() const { return index_; }
    void SetIndex(int index);
    void AdvanceStep();
    void Reset();
    engine::Delegate<> OnStepChanged;

private:
    std::string name_;
    std::string patternString_;
    bool loop_;
    std::vector<PatternEntry> entries_;
    int index_ = 0;
};

}  // namespace Velmora::Advertisements::Selectors
