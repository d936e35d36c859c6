#pragma once

#include "runtime/display/DisplayObject.h"

namespace vel {

enum class TextAlign { Left, Centre, Right };
enum class TextDirection { LeftToRight, RightToLeft };
/// None keeps the box and shrinks the text to fit it; the others fit the box to the text, holding that side still.
enum class AutoSize { None, Left, Centre, Right };

/// A change of look; what is left out stays as it is.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<Colour> colour;
    std::optional<TextAlign> align;

    bool operator==(const TextFormat&) const = default;
};

/// The classic text field: plain UTF-8 text, left to right, in a box whose top left corner is its origin.
/// Lengths and ranges count characters.
class TextField : public DisplayObject {
public:
    const std::string& getText() const;
    void setText(std::string text);

    bool wordWrap() const;
    void setWordWrap(bool on);
    bool multiline() const;
    void setMultiline(bool on);
    /// Limits typing only; 0 for no limit.
    int maxChars() const;
    void setMaxChars(int count);
    AutoSize autoSize() const;
    void setAutoSize(AutoSize mode);
    /// Off, the device's own face is used in place of the one named.
    bool embedFonts() const;
    void setEmbedFonts(bool on);

    /// The look of the whole text, with every field set.
    TextFormat defaultTextFormat() const;
    void setDefaultTextFormat(const TextFormat& format);
    /// The look of a range until the text is next set; -1 for all of it.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    /// What typing replaces.
    void setSelection(int begin, int end);

    /// Typed text, for the field with the focus. An input field sends TextEvent::TEXT_INPUT and takes the text
    /// unless that is prevented; "\b" deletes.
    void typeText(const std::string& typed);

    Rect localBounds() const override;
    bool covers(Point local) const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
};

/// The rich-layout text field, whose paragraphs have a direction.
class RichTextField : public TextField {
public:
    TextDirection direction() const;
    void setDirection(TextDirection direction);
};

} // namespace vel
