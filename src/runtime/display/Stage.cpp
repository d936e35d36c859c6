/*
 * Registers the stage's class and resolves what lies under a point, falling back to the stage
 * itself so that callers get a reference, never null.
 */
#include "runtime/display/Stage.h"

#include "runtime/Runtime.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/text/TextField.h"

namespace vel {
namespace {
const ClassRegistration<Stage, Container> registration("Stage");
}

DisplayObject& Stage::targetAt(Point position)
{
    DisplayObject* const target = pick(position).target;
    return target ? *target : *this;
}

void Stage::setFocus(TextField* field) { focus_ = field; }

Stage& displayRoot() { return Runtime::current().stage(); }

} // namespace vel
