#pragma once

#include "framework/utils/Callback.h"
#include "runtime/display/Bitmap.h"

namespace vel {

/// The words that place and arrange a dialogue box.
struct DialogWords {
    enum Word { HORIZONTAL, VERTICAL, LEFT, CENTER, TOP, BOTTOM };
};

/// CENTER selects the centred layout, in which VERTICAL puts the portrait below the text; LEFT the left layout.
struct DialogFlow {
    DialogWords::Word flowH = DialogWords::LEFT;
    DialogWords::Word flowV = DialogWords::HORIZONTAL;
};

/// Not given; TOP, CENTER or BOTTOM; or a point whose y moves the box from the middle of the display.
using DialogPosition = std::variant<std::monostate, DialogWords::Word, Point>;

/// One choice that a part offers.
struct DialogOption {
    /// A text key, or the caption itself when it is raw; empty for none.
    std::string txt;
    /// Handed to the part's handler, and saved with the box.
    Value optionID;
    ClassRef overrideGraphicsClass;
    std::optional<bool> rawTxt;
};

/// One line of a dialogue.
struct DialogPart {
    /// A text key, which also names the voice clip; or the text itself when it is raw.
    std::string txt;
    Ref<Bitmap> portrait;
    /// Runs whenever the part is laid out, so again after a resize, a change of language or a restore.
    Callback animFunc;
    std::vector<DialogOption> buttons;
    /// Takes the DialogEvent of the chosen option, after the box has moved on.
    Callback handler;
    DialogPosition position;
    std::optional<DialogFlow> flow;
    /// Runs when the box leaves the part.
    Callback dialogPartEndFunc;
    std::optional<bool> rawTxt;
    /// 0 for the usual ones.
    double margins = 0;
};

/// All that a box is made from.
struct Dialogue {
    std::vector<DialogPart> parts;
    /// Runs after the box has gone.
    Callback finish;
    DialogPosition position;
    std::optional<DialogFlow> flow;
    ClassRef graphicsClass;
    /// Any value by which a screen remembers it; the box numbers itself when there is none.
    Value dialogCode;

    /// Writes the parts from `firstPart` on, and everything else, into a box's saved state.
    void save(Value& state, std::size_t firstPart) const;
    static Dialogue fromSaved(const Value& state);
};

} // namespace vel
