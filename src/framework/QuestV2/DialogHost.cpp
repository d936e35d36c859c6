/*
 * Runs the dialogue of one screen, with at most one box open at a time. A dialogue is first
 * registered under keys, then made into a box that replaces the open one. The box's PROGRESS
 * events switch the screen's input to suit the part shown, and its REMOVE event leads to close(),
 * which gives the input back. The methods share box_, which is null when no dialogue is running.
 */
#include "framework/QuestV2/DialogHost.h"

#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/utils/BitmapReference.h"
#include "framework/utils/Utils.h"
#include "runtime/display/Rectangle.h"

#include <algorithm>

namespace vel {

// The keys are nested: the screen and the graphics class give the box's key, and that key with a
// part's text gives the part's. The finish gets a key chained through the texts of all parts, so
// it depends on the whole conversation and not on its first line alone.
Dialogue DialogHost::registered(Dialogue dialogue) const
{
    // Filled in before the keys are made, because the class goes into them.
    if (!dialogue.graphicsClass)
        dialogue.graphicsClass = Dialog::dialogGraphicsClass();
    const std::string box = FunctionReference::createKey(&screen_, dialogue.graphicsClass);
    std::string whole = box;
    for (DialogPart& part : dialogue.parts) {
        if (part.portrait)
            BitmapReference::create(*part.portrait);
        const std::string stem = FunctionReference::createKey(box, part.txt);
        part.animFunc = part.animFunc.registered(&screen_, stem, "animFunc");
        part.handler = part.handler.registered(&screen_, stem, "handler");
        part.dialogPartEndFunc = part.dialogPartEndFunc.registered(&screen_, stem, "dialogPartEndFunc");
        whole = FunctionReference::createKey(whole, part.txt);
    }
    dialogue.finish = dialogue.finish.registered(&screen_, whole, "finishFunc");
    return dialogue;
}

Dialog& DialogHost::open(Dialogue dialogue)
{
    const auto box = make<Dialog>(registered(std::move(dialogue)));
    close();
    box_ = box;
    // The code is asked of the box, which numbers itself when the dialogue brings none.
    if (!appeared(box->dialogCode()))
        codes_.push_back(box->dialogCode());
    listenToBox();
    // The listeners must be in place by now, since this call can already report progress or the
    // end. The local reference keeps the box alive if it closes here, and comparing with it also
    // covers a listener that has opened another box meanwhile.
    box->nextBlock();
    // A box without parts has closed already.
    if (box_ == box) {
        screen_.addChild(box);
        screen_.bubbleEvent(DialogEvent::CREATE);
    }
    return *box;
}

Dialog& DialogHost::openSingle(const std::string& key, Ref<Bitmap> portrait, Callback finish)
{
    if (!portrait) {
        portrait = playerPortrait() ? playerPortrait() : Dialog::defaultDialogActor();
        if (const Function startTalking = findMethod(screen_, "mainActorPlayer")) {
            const Function stopTalking = publishedMethod(screen_, "dontTalk");
            startTalking();
            // A finish named "dontTalk" is dropped here, because the wrapper below calls that
            // method anyway; it then runs once, not twice.
            const bool onlyStops = !finish || (finish.name() && *finish.name() == "dontTalk");
            const Function then = onlyStops ? Function() : finish.resolve(&screen_);
            finish = [stopTalking, then] {
                stopTalking();
                then();
            };
        }
    }
    return open({.parts = {Dialog::createPart(key, portrait)}, .finish = std::move(finish)});
}

void DialogHost::restore(const Value& saved)
{
    // The player may not have spoken yet in this run, and no screen registers the player's lines ahead.
    for (const Ref<Bitmap>& portrait : {playerPortrait(), Dialog::defaultDialogActor()}) {
        if (portrait)
            BitmapReference::create(*portrait);
    }
    // The portraits must be registered before this, as reading the saved parts looks them up.
    open(Dialogue::fromSaved(saved)).loadSavedState(saved);
}

Ref<Bitmap> DialogHost::playerPortrait() const
{
    for (const char* holder : {"Main", "Characters"}) {
        const std::any member =
            ClassRef::find(Utils::getMainPackage(screen_.type()) + holder).member("DIALOG_ACTOR_MAIN");
        // The cast gives null for a missing member or one of another type, so the search goes on
        // to the next holder.
        if (const auto* portrait = std::any_cast<Ref<Bitmap>>(&member); portrait && *portrait)
            return *portrait;
    }
    return nullptr;
}

void DialogHost::listenToBox()
{
    box_->addEventListener(DialogEvent::PROGRESS, *this, &DialogHost::progress);
    box_->addEventListener(DialogEvent::REMOVE, *this, &DialogHost::finished);
}

void DialogHost::progress(const DialogEvent& event)
{
    // Taken out first, so that the box's index below is counted without it.
    if (backLock_)
        backLock_->removeFromParent();
    if (!event.hasOptions) {
        screen_.disableEngine(true);
        return;
    }
    screen_.enableEngine();
    screen_.disableInventory();
    if (!backLock_) {
        backLock_ = make<Rectangle>(screen_.localBounds(), 0xFFFFFF);
        backLock_->setAlpha(0);
        backLock_->setMouseEnabled(true);
    }
    // Taking the box's own index pushes the box up by one, over the lock. During the first part
    // the box has no parent yet; the lock then goes on top, and open() adds the box above it.
    screen_.addChildAt(backLock_, box_->parent() ? screen_.getChildIndex(*box_) : screen_.numChildren());
}

void DialogHost::finished(const DialogEvent& event)
{
    // Closed before the event goes on, so that a listener finds no open box and can open the next
    // one.
    close();
    screen_.bubbleEvent(event);
}

void DialogHost::close()
{
    if (!box_)
        return;
    disarm();
    std::exchange(box_, nullptr)->removeFromParent();
    if (backLock_)
        backLock_->removeFromParent();
    screen_.enableEngine();
    screen_.enableInventory();
}

void DialogHost::disarm()
{
    // The box stays in box_, so that arm() can attach the same one again.
    if (box_) {
        box_->removeEventListeners(*this);
        box_->destroy();
    }
}

void DialogHost::arm()
{
    if (box_) {
        listenToBox();
        box_->addListeners();
    }
}

void DialogHost::reset()
{
    close();
    codes_.clear();
}

bool DialogHost::appeared(const Value& dialogCode) const { return std::ranges::count(codes_, dialogCode) != 0; }

} // namespace vel
