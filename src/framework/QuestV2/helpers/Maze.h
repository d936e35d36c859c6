#pragma once

#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/QuestV2/events/HelperEvent.h"

namespace vel {

/// A walk through art that has one frame for each spot. It starts at frame 1 on every load, sends HelperEvent::CHANGE
/// with each frame that it shows, and DONE when the way out is taken.
class Maze : public InteractiveScreen {
public:
    static constexpr int kWayOut = 0;

    struct Way {
        /// What is tapped; the ways of one spot need different art.
        ClassRef graphics;
        int frame = kWayOut;
    };
    static Way createWay(ClassRef graphics, int frame) { return {graphics, frame}; }

    /// The ways of each frame, from frame 1 on.
    Maze(ClassRef graphicsClass, std::vector<std::vector<Way>> ways);

    void next(int frame);
    /// Those of each frame, from frame 1 on.
    const std::vector<std::vector<Way>>& ways() const { return ways_; }
    void loadSavedState(const Value& state) override;

private:
    std::span<const Way> waysHere() const;
    void enter() { next(1); }

    std::vector<std::vector<Way>> ways_;
};

} // namespace vel
