/*
 * Checks once, at construction, that a display object is a text field, and then offers direction
 * handling that takes effect on rich fields only.
 */
#include "framework/display/TextExtend.h"

#include "runtime/core/Error.h"

namespace vel {

TextExtend::TextExtend(DisplayObject& field) : field_(dynamic_cast<TextField*>(&field))
{
    if (!field_)
        throw Error("'" + field.name() + "' is no text field");
}

std::optional<TextDirection> TextExtend::direction() const
{
    return isRich() ? std::optional(rich()->direction()) : std::nullopt;
}

void TextExtend::setDirection(TextDirection direction) const
{
    if (isRich()) {
        // Set the direction before the text, since whatever the field held is cleared here.
        rich()->setText("");
        rich()->setDirection(direction);
    }
}

void TextExtend::fitToText() const
{
    field_->setAutoSize(AutoSize::Left);
    field_->setMultiline(true);
    field_->setWordWrap(false);
}

} // namespace vel
