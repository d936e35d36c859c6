#pragma once

#include "runtime/art/Symbol.h"
#include "runtime/display/DisplayObject.h"

namespace vel {

/// Moves the children of the art that have tracks. A track that does not loop runs on the timeline around its child,
/// else on the child's own, else once from the moment the child appears.
///
/// Off the stage, a child holds its pose while its time and its frames go on, and takes the pose that they give it
/// when it comes back: a place that is not shown costs nothing.
class Motion {
public:
    /// Moves `object` for as long as it lives. The placement must outlive it.
    static void start(DisplayObject& object, const Placement& placement);
    /// `object` has come onto the stage.
    static void cameOnStage(const DisplayObject& object);
    /// The timeline around `object` has come to that frame.
    static void showFrame(const DisplayObject& object, int frame);
    /// The timeline that `object` is has come to that frame.
    static void showOwnFrame(const DisplayObject& object, int frame);
    static void advanceAll();
};

} // namespace vel
