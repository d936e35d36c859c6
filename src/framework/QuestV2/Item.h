#pragma once

#include "framework/QuestV2/events/ItemEvent.h"
#include "framework/display/Actor.h"

namespace vel {

/// A thing that takes taps, in a scene or in the inventory, known by its graphics class. It reacts from its first
/// `enable` on, and not while it plays an animation that has a completion.
class Item : public Actor {
public:
    explicit Item(ClassRef graphicsClass);

    ClassRef itemClass() const { return actorClass(); }
    void updateLocation(Point location = {}) { setPosition(location); }
    /// Sends ItemEvent::REMOVE; its owner does the rest.
    void removeSelf() override;
    Value getSavedState() override;

protected:
    virtual void click() {}

private:
    void setClickable(bool clickable);
};

} // namespace vel
