/*
 * Keeps both sides of the display tree in step: `children_` holds the references in drawing order,
 * and each child points back through `parent_`. An arrival on the stage is announced from the
 * added object downwards, once it is linked. Picking goes down the same lists, with the point
 * turned into each child's own units.
 */
#include "runtime/display/Container.h"

#include "runtime/art/Instantiate.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/display/Motion.h"

#include <algorithm>

namespace vel {
namespace {

const ClassRegistration<Container, DisplayObject> registration("Container");

Point toChild(const DisplayObject& child, Point point) { return child.matrix().inverted().apply(point); }

} // namespace

Container::Container() { DisplayObject::setMouseEnabled(true); }

Container::Container(const Drawing& drawing) : Container()
{
    rect_ = drawing.rect;
    for (const Placement& placement : drawing.children)
        addChild(instantiate(placement));
}

Container::~Container()
{
    // A child may be held elsewhere and outlive this container, so its way back is cut here.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

DisplayObject* Container::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name() == name; });
    return found == children_.end() ? nullptr : found->get();
}

int Container::getChildIndex(const DisplayObject& child) const
{
    const auto found = std::find(children_.begin(), children_.end(), &child);
    if (found == children_.end())
        throw Error(child.text() + " is not a child of " + text());
    return static_cast<int>(found - children_.begin());
}

void Container::addChild(const Ref<DisplayObject>& child) { addChildAt(child, numChildren()); }

void Container::addChildAt(const Ref<DisplayObject>& child, int index)
{
    // `child` may refer into the very list that it is about to leave.
    DisplayObject* const added = child.get();
    // Starting at `this` also refuses a container as its own child, and a throw here comes before
    // either tree has changed.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == added)
            throw Error(added->text() + " cannot be put inside itself");
    }
    // Read before the removal clears `parent_`: a child that only moves within the stage is not
    // announced again.
    const bool wasOnStage = added->parent_ && added->stage();
    added->removeFromParent();
    // Clamped after the removal, which may have shortened this very list: the first of three
    // children, added again with index 3, goes in at 2, on top.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), added);
    added->parent_ = this;
    if (!wasOnStage && stage())
        announceOnStage(*added);
}

void Container::removeChild(DisplayObject& child)
{
    children_.erase(children_.begin() + getChildIndex(child));
    child.parent_ = nullptr;
}

void Container::announceOnStage(DisplayObject& object)
{
    // Children that the listener adds are announced by their own arrival.
    const auto* container = dynamic_cast<Container*>(&object);
    const auto present = container ? container->children_ : std::vector<Ref<DisplayObject>>();
    Motion::cameOnStage(object);
    object.dispatchEvent(Event::ADDED_TO_STAGE);
    for (const auto& child : present) {
        // An earlier listener may have taken the child away or moved it elsewhere by now.
        if (child->parent_ == container && child->stage())
            announceOnStage(*child);
    }
}

Rect Container::localBounds() const
{
    if (rect_)
        return *rect_;
    Rect all;
    for (const auto& child : children_)
        all = all.united(child->bounds());
    return all;
}

bool Container::covers(Point local) const
{
    return (!rect_ || rect_->contains(local)) && std::ranges::any_of(children_, [&](const auto& child) {
               return child->visible() && child->covers(toChild(*child, local));
           });
}

DisplayObject::Hit Container::pick(Point local)
{
    if (!mouseChildren_)
        return DisplayObject::pick(local);
    if (rect_ && !rect_->contains(local))
        return {};
    bool touched = false;
    // The last child is drawn on top, so it is asked first. One that is touched but is no target
    // does not end the search: a text field beneath a mere drawing still gets the pointer.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const Hit hit = (*child)->visible() ? (*child)->pick(toChild(**child, local)) : Hit{};
        if (hit.target)
            return hit;
        touched = touched || hit.touched;
    }
    // With its own mouse off, it reports only the touch, so that its parent may become the target.
    return {touched, touched && mouseEnabled() ? this : nullptr};
}

} // namespace vel
