#pragma once

#include "framework/display/TextExtend.h"
#include "runtime/core/Error.h"
#include "runtime/display/Container.h"

namespace vel {

/// Makes a control of a text field, or of a container that holds one named "txt". It takes the object out of its
/// former parent, and takes its name.
class TextContainer : public Container {
public:
    explicit TextContainer(DisplayObject& object) : field_(fieldOf(object))
    {
        setName(object.name());
        setButtonMode(true);
        setMouseChildren(false);
        addChild(&object);
    }

    TextField& txt() const { return field_.txt(); }
    const std::string& getText() const { return field_->getText(); }
    void setText(std::string text) { field_->setText(std::move(text)); }

private:
    static DisplayObject& fieldOf(DisplayObject& object)
    {
        const auto* container = dynamic_cast<Container*>(&object);
        DisplayObject* const field = container ? container->getChildByName("txt") : &object;
        if (!field)
            throw Error("'" + object.name() + "' holds no text field 'txt'");
        return *field;
    }

    TextExtend field_;
};

} // namespace vel
