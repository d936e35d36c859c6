#pragma once

#include "framework/QuestV2/helpers/Code.h"
#include "framework/QuestV2/helpers/ControlPanel.h"
#include "framework/display/TextContainer.h"

namespace vel {

/// A lock of wheels, each a text field or a container that holds one named "txt". A tap turns a wheel to its next
/// symbol. It sends DONE when they spell the code; with a control "btndone" only when that is tapped, and else LOSE.
class Padlock : public ControlPanel {
public:
    explicit Padlock(ClassRef graphicsClass, LockOptions options = {});

    /// The symbol on each wheel.
    MirrorData getMirrorData() const override;
    /// What it opens to, and the symbols of its wheels.
    const CodeSettings& code() const { return code_; }
    /// Of the wheels, which are named it and their index.
    std::string prefix() const { return options_.prefix.empty() ? "txt" : options_.prefix; }

protected:
    void enable() override;

private:
    struct Wheel {
        Ref<TextContainer> face;
        std::size_t symbol = 0;
    };

    void build();
    void turn(std::size_t index);
    bool test();

    LockOptions options_;
    CodeSettings code_;
    std::vector<Wheel> wheels_;
};

} // namespace vel
