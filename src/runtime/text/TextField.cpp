/*
 * Keeps a text with its formats, selection and input settings, and turns it into a layout that
 * serves both for measuring and as the artwork to draw. Changes to the text or its formats drop
 * the cached layout, which is built again when next asked for; under automatic sizing they also
 * refit and shift the field at once. Typed text passes a listener and the field's limits before it
 * replaces the selection. Positions count characters, and become bytes only where strings are cut.
 */
#include "runtime/text/TextField.h"

#include "runtime/art/Field.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

const ClassRegistration<TextField, DisplayObject> registration("TextField");
const ClassRegistration<RichTextField, TextField> richRegistration("RichTextField");

std::string validUtf8(const std::string& text)
{
    // GLib allocates the result, so it must go back through `g_free` once it has been copied into
    // the returned string.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    return valid.get();
}

int lengthOf(const std::string& text) { return static_cast<int>(g_utf8_strlen(text.c_str(), -1)); }

/// The bytes that the first `count` characters take.
std::size_t bytesOf(const std::string& text, int count)
{
    // The clamp matters, as GLib does not stop at the end of the text by itself. In "né!", 2
    // characters take 3 bytes.
    const char* const end = g_utf8_offset_to_pointer(text.c_str(), std::clamp(count, 0, lengthOf(text)));
    return static_cast<std::size_t>(end - text.c_str());
}

/// The characters from `begin` up to `end`: all of them when `begin` is -1, or the one at `begin` when `end` is.
TextSpan spanOf(int begin, int end, int length)
{
    if (end < 0)
        end = begin < 0 ? length : begin + 1;
    // A `begin` of -1 with an end given starts at 0: -1 and 3 give the characters 0 to 3.
    return {std::max(begin, 0), end};
}

// What `change` leaves unset keeps its value from `format`.
TextFormat overlaid(const TextFormat& format, const TextFormat& change)
{
    return {change.font ? change.font : format.font, change.size ? change.size : format.size,
            change.colour ? change.colour : format.colour, change.align ? change.align : format.align};
}

} // namespace

TextField::TextField()
{
    DisplayObject::setMouseEnabled(true);
    listen(PointerEvent::DOWN, &TextField::takeFocus);
}

TextField::TextField(const Drawing::Field& field) : TextField()
{
    block_ = field.block;
    input_ = field.input;
    multiline_ = block_.wordWrap || block_.rows > 1;
    selectionBegin_ = selectionEnd_ = length();
}

const std::string& TextField::getText() const { return block_.text; }

void TextField::setText(std::string text)
{
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        text = validUtf8(text);
    // The same text still goes on when it has spans, because setting a text also removes its
    // formats.
    if (text == block_.text && block_.spans.empty())
        return;
    block_.text = std::move(text);
    // Spans refer to character positions in the old text.
    block_.spans.clear();
    selectionBegin_ = selectionEnd_ = length();
    invalidate();
}

void TextField::setWordWrap(bool on) { change(&TextBlock::wordWrap, on); }

void TextField::setMultiline(bool on) { multiline_ = on; }

void TextField::setMaxChars(int count) { maxChars_ = count; }

void TextField::setAutoSize(AutoSize mode)
{
    if (std::exchange(autoSize_, mode) != mode)
        invalidate();
}

void TextField::setEmbedFonts(bool on) { change(&TextBlock::embedFonts, on); }

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    change(&TextBlock::format, overlaid(block_.format, format));
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    TextSpan span = spanOf(begin, end, length());
    span.format = format;
    // Spans pile up in order, and `getTextFormat` lays them on in that order, so the latest wins.
    block_.spans.push_back(std::move(span));
    invalidate();
}

TextFormat TextField::getTextFormat(int begin, int end) const
{
    const TextSpan range = spanOf(begin, end, length());
    TextFormat format = block_.format;
    for (const TextSpan& span : block_.spans) {
        // Only a span that covers the whole range counts: one over 0 to 3 applies to a query for 1
        // to 2, but not to one for 1 to 5.
        if (span.begin <= range.begin && span.end >= range.end)
            format = overlaid(format, span.format);
    }
    return format;
}

void TextField::setSelection(int begin, int end)
{
    // The ends may come in either order; the caret is drawn at the later one.
    selectionBegin_ = std::clamp(std::min(begin, end), 0, length());
    selectionEnd_ = std::clamp(std::max(begin, end), 0, length());
}

void TextField::setInput(bool on) { input_ = on; }

void TextField::takeFocus()
{
    if (Stage* root = stage(); root && input_)
        root->setFocus(this);
}

void TextField::typeText(const std::string& typed)
{
    if (!input_)
        return;
    std::string added;
    if (typed == "\b") {
        // With nothing selected, a backspace selects the character before the caret, which the
        // replacement below then removes. At the start of the text there is none, and the
        // selection stays empty.
        if (selectionBegin_ == selectionEnd_)
            selectionBegin_ = std::max(selectionBegin_ - 1, 0);
    } else {
        added = validUtf8(typed);
        // Listeners get the text before line breaks are removed and the length is cut, and can
        // refuse it whole.
        if (dispatchEvent(TextEvent::TEXT_INPUT, {.text = added}).prevented)
            return;
        if (!multiline_)
            std::erase(added, '\n');
        // Selected characters make room, as they are about to go: with a limit of 10, a length of
        // 8 and 3 selected, 5 may be added. A negative result is taken as 0, and a limit of 0
        // means none.
        if (maxChars_ > 0)
            added.resize(bytesOf(added, maxChars_ - length() + selectionEnd_ - selectionBegin_));
        // Leaves the selected text in place when nothing remains to put there.
        if (added.empty())
            return;
    }
    // Worked out before `setText`, which moves the selection to the end of the text.
    const int caret = selectionBegin_ + lengthOf(added);
    const std::string& text = block_.text;
    setText(text.substr(0, bytesOf(text, selectionBegin_)) + added + text.substr(bytesOf(text, selectionEnd_)));
    setSelection(caret, caret);
}

double TextField::fittedSize() const { return layout().fittedSize(); }

Rect TextField::inkBounds() const { return layout().ink(); }

int TextField::numLines() const { return layout().lineCount(); }

int TextField::missingGlyphs() const { return layout().missingGlyphs(); }

Rect TextField::localBounds() const { return {0, 0, block_.size.x, block_.size.y}; }

bool TextField::covers(Point local) const { return localBounds().contains(local); }

void TextField::setWidth(double width)
{
    // The width is given as scaled, the block's size is not: 200 at a scale of 2 stores 100. At a
    // scale of 0 no size would fit, so the call is ignored.
    if (scaleX() != 0)
        change(&TextBlock::size, Point{width / std::abs(scaleX()), block_.size.y});
}

void TextField::setHeight(double height)
{
    if (scaleY() != 0)
        change(&TextBlock::size, Point{block_.size.x, height / std::abs(scaleY())});
}

std::shared_ptr<const Artwork> TextField::artwork()
{
    const Stage* const root = input_ ? stage() : nullptr;
    const auto caret = root && root->focus() == this ? std::optional(selectionEnd_) : std::nullopt;
    // The caret is part of the layout, so gaining or losing focus, or moving the caret, needs a
    // new one. An unchanged field hands out the same object again.
    if (std::exchange(caret_, caret) != caret)
        layout_ = nullptr;
    // An empty field still needs a layout while it shows a caret.
    if (block_.text.empty() && !caret)
        return nullptr;
    layout();
    return layout_;
}

void TextField::invalidate()
{
    layout_ = nullptr;
    if (autoSize_ == AutoSize::None)
        return;
    const Point size = TextLayout::naturalSize(block_);
    const double shareLeft = autoSize_ == AutoSize::Left ? 0 : autoSize_ == AutoSize::Centre ? 0.5 : 1;
    // Keeps the right edge or the middle in place: from 100 wide to 60, the field moves by 40 or
    // 20. Going through the matrix makes the shift follow its scale and turn. It needs the old
    // size, which the next line overwrites.
    setPosition(matrix().apply(Point{(block_.size.x - size.x) * shareLeft, 0}));
    block_.size = size;
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        TextBlock block = block_;
        // Alignment set by a span over the whole text counts for the block. It goes into a copy,
        // so the default format stays as it was set.
        block.format.align = getTextFormat().align;
        layout_ = std::make_shared<TextLayout>(std::move(block), caret_);
    }
    return *layout_;
}

int TextField::length() const { return lengthOf(block_.text); }

TextDirection RichTextField::direction() const { return block().direction; }

void RichTextField::setDirection(TextDirection direction) { change(&TextBlock::direction, direction); }

} // namespace vel
