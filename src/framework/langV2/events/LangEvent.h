/*
 * Carries the full settings of a chosen language to its listeners.
 */
#pragma once

#include "framework/langV2/LangChoiceSettings.h"

namespace vel {

struct LangEvent : Event {
    static constexpr EventType<LangEvent> CHOSEN{"lang_chosen"};

    LangChoiceSettings settings;
};

} // namespace vel
