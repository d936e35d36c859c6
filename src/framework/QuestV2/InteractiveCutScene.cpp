/*
 * Halts a cut scene at given frames to show a dialogue, and plays on when the box is removed. The
 * stops are used up in the order given, and box_ is set while the scene waits.
 */
#include "framework/QuestV2/InteractiveCutScene.h"

#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<InteractiveCutScene, CutScene> registration("com.velmora.QuestV2::InteractiveCutScene");
}

InteractiveCutScene::InteractiveCutScene(ClassRef graphicsClass, ClassRef nextScreen, std::vector<Stop> stops,
                                         DialogPosition position, bool showOnce)
    : CutScene(graphicsClass, nextScreen, showOnce), stops_(std::move(stops)), position_(position)
{
    listen(CutSceneEvent::ENTER_FRAME, &InteractiveCutScene::checkStop);
    listen(EngineEvent::DESTROY, &InteractiveCutScene::closeBox);
}

// The frame must match exactly and only the next stop is compared, so stops belong in rising
// order. With stops at 40 and 90, frame 90 counts only after 40 has been taken.
void InteractiveCutScene::checkStop(const CutSceneEvent& event)
{
    if (!box_ && nextStop_ < stops_.size() && stops_[nextStop_].frame == event.frame)
        createDialog(stops_[nextStop_++].parts);
}

void InteractiveCutScene::createDialog(std::vector<DialogPart> parts, ClassRef boxArt)
{
    closeBox();
    pauseCutscene();
    box_ = make<Dialog>(Dialogue{.parts = std::move(parts), .position = position_, .graphicsClass = boxArt});
    // Attached before nextBlock(), so that a box that ends at once still resumes the scene.
    box_->addEventListener(DialogEvent::REMOVE, *this, &InteractiveCutScene::resume);
    addChild(box_);
    box_->nextBlock();
}

void InteractiveCutScene::closeBox()
{
    // box_ is emptied first, so a call that comes back here during the removal finds nothing to
    // do.
    if (const Ref<Dialog> box = std::exchange(box_, nullptr)) {
        box->destroy();
        box->removeFromParent();
    }
}

void InteractiveCutScene::resume()
{
    closeBox();
    playCutscene();
}

} // namespace vel
