#pragma once

#include "runtime/display/Container.h"

namespace vel {

class TextField;

/// The display root. Its units are the display's pixels, and its origin is the top left corner.
/// It sends Event::RESIZE, ACTIVATE and DEACTIVATE, and receives every pointer event that is not stopped.
class Stage : public Container {
public:
    Point size() const { return size_; }
    void setSize(Point size) { size_ = size; }

    /// Where the pointer was last seen.
    Point pointer() const { return pointer_; }
    void setPointer(Point position) { pointer_ = position; }

    /// What takes the pointer at that point: the stage itself where nothing else does.
    DisplayObject& targetAt(Point position);

    /// The field that takes typed text, or null.
    TextField* focus() const { return focus_.get(); }
    void setFocus(TextField* field);

private:
    Point size_;
    Point pointer_;
    Weak<TextField> focus_;
};

/// The stage of the running Runtime.
Stage& displayRoot();

} // namespace vel
