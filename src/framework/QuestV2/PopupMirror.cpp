/*
 * Shows the state of a pop-up on the screen, through a picture named after the pop-up's class. The
 * constructor borrows that picture from the screen and stays hidden; updateMirror fills in the
 * values, shows the mirror and places it just above its item; destroy gives the picture back.
 */
#include "framework/QuestV2/PopupMirror.h"

#include "framework/display/GameScreen.h"
#include "framework/utils/Utils.h"
#include "runtime/core/Error.h"
#include "runtime/text/TextField.h"

namespace vel {
namespace {
// Shared by all mirrors, and read each time one is placed.
std::vector<ClassRef> playerClasses;
}

PopupMirror::PopupMirror(ClassRef popupClass, Actor& item)
    : popupClass_(popupClass), item_(&item), screen_(item.enclosing<GameScreen>())
{
    const std::string wanted = popupClass.shortName();
    if (screen_) {
        // The screen's art is searched first, then the screen's own children. An item outside a
        // screen leaves picture_ null and ends in the error below.
        DisplayObject* const inArt = screen_->getInner(wanted, {.optional = true});
        picture_ = dynamic_cast<Container*>(inArt ? inArt : screen_->getChildByName(wanted));
    }
    if (!picture_)
        throw Error("No mirror was found for '" + wanted + "' inside " + (screen_ ? screen_->type().text() : "null"));
    picture_->setVisible(true);
    Utils::makeDisplayObjectUnresponsive(*picture_);
    Utils::makeDisplayObjectUnresponsive(*this);
    addChild(picture_);
    setVisible(false);
}

void PopupMirror::setPlayerClasses(std::vector<ClassRef> actorClasses) { playerClasses = std::move(actorClasses); }

// The kind of child decides what a value does: 3 is written as "3" in a text field, selects frame
// 3 of a clip with several frames, and otherwise sets a container's rotation to 3. A text for a
// plain container, or a name without a child, is ignored.
void PopupMirror::updateMirror(const MirrorData& data)
{
    for (const auto& [childName, value] : data) {
        DisplayObject* const child = picture_->getChildByName(childName);
        const int* number = std::get_if<int>(&value);
        if (auto* field = dynamic_cast<TextField*>(child))
            field->setText(number ? std::to_string(*number) : std::get<std::string>(value));
        else if (auto* clip = dynamic_cast<Clip*>(child); clip && clip->totalFrames() > 1)
            clip->gotoAndStop(number ? Frame(*number) : Frame(std::get<std::string>(value)));
        else if (number && dynamic_cast<Container*>(child))
            child->setRotation(*number);
    }
    setVisible(true);
    bumpMirrorAboveItem();
}

void PopupMirror::bumpMirrorAboveItem()
{
    // A mirror without a parent is accepted, as it has none before it is first placed.
    if (!screen_ || item_->parent() != screen_.get() || (parent() && parent() != screen_.get()))
        throw Error("Mirror '" + popupClass_.text() + "' has a different parent than it's attached item: '" +
                    item_->actorClass().text() + "'");
    // Taken out before the index is read, since a mirror below the item would shift it: with the
    // mirror at 2 and the item at 4, the item drops to 3 and the mirror goes in at 4.
    removeFromParent();
    screen_->addChildAt(this, screen_->getChildIndex(*item_) + 1);
    for (const ClassRef player : playerClasses) {
        if (Actor* actor = screen_->getActor(player))
            screen_->bumpDepth(*actor);
    }
}

void PopupMirror::destroy()
{
    // Hidden while it lies unused in the screen; the constructor of a later mirror makes it
    // visible again.
    picture_->setVisible(false);
    if (screen_)
        screen_->raw()->addChild(picture_);
}

Value PopupMirror::getSavedState()
{
    Value state = GraphicsDesignExtension::getSavedState();
    state.set("item", item_->actorClass().text());
    return state;
}

} // namespace vel
