#pragma once

#include "framework/QuestV2/helpers/ControlPanel.h"

namespace vel {

struct OrderOptions {
    /// Each gives the frame of every switch; any of them solves the puzzle.
    std::vector<std::vector<int>> solutions;
    int startFrame = 1;
    Point location;
    ClassRef sound;
    /// The switches are named this and their index.
    std::string prefix = "btn";
};

/// Switches that each step through their frames. Every tap sends CHANGE, and then DONE if it solves the puzzle; with
/// a control "btndone" that sends DONE or LOSE instead. A control "btnreset" resets.
class OrderPuzzleNew : public ControlPanel {
public:
    OrderPuzzleNew(ClassRef graphicsClass, OrderOptions options);

    bool solved() const { return solved_; }
    const OrderOptions& options() const { return options_; }
    DisplayObject* resetBtn() const { return getInner("btnreset", {.optional = true}); }
    /// The frame of each switch.
    MirrorData getMirrorData() const override;

protected:
    void enable() override;
    /// Every switch goes to frame 1, and RESET is sent.
    void reset();
    /// Until the puzzle is next armed.
    void disableButton(std::size_t index) { disarm(*switches_.at(index)); }
    HelperEvent::Frames frames() const;

private:
    void tap(std::size_t index);
    void test();

    OrderOptions options_;
    std::vector<Ref<Clip>> switches_;
    bool solved_ = false;
};

} // namespace vel
