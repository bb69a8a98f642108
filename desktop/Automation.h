#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Static.h"

namespace desktop {

enum class ConsentAnswer { Ask, Accept, Refuse };

// What a program that plays the game can tell the stand-ins, and hear from them.
struct Automation {
    // Unless it is Ask, this answers the consent screen of a first start, which is then not shown.
    static inline engine::Static<ConsentAnswer> consent;
    // Raised with the name of each analytics event that reaches a stand-in.
    static inline engine::Static<engine::Delegate<const std::string&>> analyticsEvent;
};

}  // namespace desktop
