#pragma once

#include "runtime/text/TextField.h"

namespace vel {

/// A handle to a text field of either kind. All that the two share is reached through `->`.
class TextExtend {
public:
    /// Throws when it is no text field.
    explicit TextExtend(DisplayObject& field);

    TextField& txt() const { return *field_; }
    TextField* operator->() const { return field_.get(); }
    ClassRef type() const { return field_->type(); }
    bool isRich() const { return rich() != nullptr; }

    /// None for a classic field.
    std::optional<TextDirection> direction() const;
    /// A rich field loses its text; a classic one ignores this.
    void setDirection(TextDirection direction) const;
    /// The box follows the text from its left edge, over several lines that never wrap.
    void fitToText() const;

private:
    RichTextField* rich() const { return dynamic_cast<RichTextField*>(field_.get()); }

    Ref<TextField> field_;
};

} // namespace vel
