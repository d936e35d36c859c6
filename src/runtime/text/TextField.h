#pragma once

#include "runtime/art/Symbol.h"
#include "runtime/text/TextFormat.h"

namespace vel {

class TextLayout;

/// None keeps the box and shrinks the text to fit it; the others fit the box to the text, holding that side still.
enum class AutoSize { None, Left, Centre, Right };

/// A text field: plain UTF-8 text, left to right, in a box whose top left corner is its origin.
/// Lengths and ranges count characters.
class TextField : public DisplayObject {
public:
    TextField();
    /// A field of the art.
    explicit TextField(const Drawing::Field& field);

    const std::string& getText() const;
    void setText(std::string text);

    void setWordWrap(bool on);
    void setMultiline(bool on);
    /// Limits typing only; 0 for no limit.
    void setMaxChars(int count);
    void setAutoSize(AutoSize mode);
    /// Off, the device's own face is used in place of the one named.
    void setEmbedFonts(bool on);

    /// Changes the look of the whole text.
    void setDefaultTextFormat(const TextFormat& format);
    /// The look of a range until the text is next set; -1 for all of it.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    /// What typing replaces.
    void setSelection(int begin, int end);

    /// Whether the player can type in it. A press on such a field gives it the focus.
    void setInput(bool on);
    /// Typed text, for the field with the focus. An input field sends TextEvent::TEXT_INPUT and takes the text
    /// unless that is prevented; "\b" deletes.
    void typeText(const std::string& typed);

    /// The size of the letters after shrinking.
    double fittedSize() const;
    /// Where the letters lie, in its own units.
    Rect inkBounds() const;
    int numLines() const;
    /// How many characters no installed font can show.
    int missingGlyphs() const;

    Rect localBounds() const override;
    bool covers(Point local) const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    std::shared_ptr<const Artwork> artwork() override;

protected:
    const TextBlock& block() const { return block_; }
    /// Sets one member of the block, and lays the text out anew if that changed it.
    template <class T>
    void change(T TextBlock::*member, T value)
    {
        if (block_.*member == value)
            return;
        block_.*member = std::move(value);
        invalidate();
    }

private:
    void invalidate();
    const TextLayout& layout() const;
    int length() const;
    void takeFocus();

    TextBlock block_;
    AutoSize autoSize_ = AutoSize::None;
    bool multiline_ = false;
    bool input_ = false;
    int maxChars_ = 0;
    int selectionBegin_ = 0;
    int selectionEnd_ = 0;
    /// The character before which the layout shows a caret.
    std::optional<int> caret_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

/// A text field whose paragraphs have a direction, left to right or right to left.
class RichTextField : public TextField {
public:
    using TextField::TextField;

    TextDirection direction() const;
    void setDirection(TextDirection direction);
};

} // namespace vel
