#pragma once

#include "runtime/events/Event.h"

#include <variant>
#include <vector>

namespace vel {

/// A puzzle's report to its subclass.
struct HelperEvent : Event {
    static constexpr EventType<HelperEvent> DONE{"helper_done"};
    static constexpr EventType<HelperEvent> LOSE{"helper_lose"};
    static constexpr EventType<HelperEvent> CHANGE{"helper_change"};
    static constexpr EventType<HelperEvent> SKIP{"helper_skip"};
    static constexpr EventType<HelperEvent> RESET{"helper_reset"};
    static constexpr EventType<HelperEvent> INSTRUCTIONS{"helper_inst"};

    /// A keypad's CHANGE: the symbol, the whole entry, and the end of it that the display shows.
    struct Key {
        std::string last;
        std::string all;
        std::string cut;
    };
    /// A switch puzzle's CHANGE.
    struct Switch {
        int num = 0;
        int frame = 0;
    };
    /// A switch puzzle's LOSE: the frame of every switch.
    using Frames = std::vector<int>;

    /// A number is the index of the code that matched, or the maze's frame; a flag, whether the tiles are in order.
    std::variant<int, bool, Key, Switch, Frames> id = 0;
};

} // namespace vel
