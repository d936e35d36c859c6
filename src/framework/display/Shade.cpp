/*
 * Lays a coloured rectangle over an object and remembers the newest one by the object's address,
 * so that it can be removed later.
 */
#include "framework/display/Shade.h"

#include "runtime/core/Error.h"
#include "runtime/display/Rectangle.h"

#include <map>

namespace vel::Shade {
namespace {
std::map<const DisplayObject*, Weak<Rectangle>> newest;
}

void create(DisplayObject& target, Colour colour, double margin)
{
    std::erase_if(newest, [](const auto& entry) { return entry.second.expired(); });
    // A target of 100 x 50 with a margin of 10 gets 120 x 70, starting 10 above and left of it.
    const auto shade =
        make<Rectangle>(Rect{-margin, -margin, target.width() + 2 * margin, target.height() + 2 * margin}, colour);
    shade->setPosition(target.position());
    target.parent()->addChild(shade);
    newest[&target] = shade.get();
}

void remove(DisplayObject& target)
{
    // Takes the entry out, so a second removal throws.
    const auto entry = newest.extract(&target);
    if (!entry || !entry.mapped())
        throw Error(target.text() + " has no shade");
    entry.mapped()->removeFromParent();
}

} // namespace vel::Shade
