#pragma once

#include "framework/QuestV2/DialogPart.h"

namespace vel {

/// Breaks a text into lines of about equal length, each at most about `lineLength` characters, at spaces only.
std::string sliceIntoLines(std::string text, int lineLength);

/// The sizes of what a box holds, and the settings that arrange them. All in design units.
struct DialogContent {
    Point text;
    /// The picture's own offset and size.
    std::optional<Rect> portrait;
    std::vector<Point> buttons;

    DialogFlow flow;
    double margins = 15;
    double noPicExtraMargins = 0;
    /// The portrait's fixed y in the centred layout; 0 for none.
    double picY = 0;
    bool buttonsInColumn = false;
    bool buttonsCentred = false;
    bool buttonsAutoResize = true;
};

/// Where everything goes inside the box.
struct DialogLayout {
    explicit DialogLayout(const DialogContent& content);

    Rect background;
    Point text;
    /// Of the portrait's container, to which the picture's own offset is added.
    Point portrait;
    std::vector<Point> buttons;

private:
    void locateCenter(const DialogContent& content);
    void locateLeft(const DialogContent& content);
    void locateButtons(const DialogContent& content);
    void locateHorizontal(const DialogContent& content);
    void locateVertical(const DialogContent& content);
    void shiftButtonsToText();

    /// The height of the block that is centred: the text, and what stands under it.
    double block_;
};

} // namespace vel
