/*
 * Keeps one pop-up on show at a time and lends its close button to the layer above it. `create`
 * undoes the last loan, builds the frame, loads the pop-up and borrows the button; `beforeClose`
 * returns the button and unloads. A click on the button or a CLOSE_POPUP from the pop-up closes
 * nothing here: it becomes an event of the layer, and the quest engine answers it by calling
 * `beforeClose`. The open pop-up and the pointer art are shared by the whole process.
 */
#include "framework/QuestV2/PopupScreen.h"

#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {

const ClassRegistration<PopupScreen, QuestView> registration("com.velmora.QuestV2::PopupScreen");

Weak<Screen> openPopup;
ClassRef closePointerArt;
ClassRef buttonPointerArt;

} // namespace

PopupScreen::PopupScreen() { listen(ScreenEvent::SWITCH_ROOT_SCREEN, &PopupScreen::switchRoot); }

Screen* PopupScreen::popup() { return openPopup.get(); }

void PopupScreen::setHover(ClassRef closePointer, ClassRef buttonPointer)
{
    closePointerArt = closePointer;
    buttonPointerArt = buttonPointer;
}

ClassRef PopupScreen::closeHover() { return closePointerArt; }

ClassRef PopupScreen::buttonHover() { return buttonPointerArt; }

void PopupScreen::create(ClassRef frameClass, const PopupRequest& request)
{
    // Before the old frame goes, so that its button leaves with it instead of staying behind in
    // the layer.
    release();
    if (frame_)
        frame_->removeFromParent();
    frame_ = frameClass ? make<GraphicsDesignExtension>(frameClass) : nullptr;
    if (frame_)
        addChildAt(frame_, 0);

    request_ = request;
    loadScreen(request.popupClass, {.graphicsClass = request.overrideGraphicsClass, .asPopup = true});
    Screen& screen = *shownScreen();
    openPopup = &screen;
    screen.setPopup(true);

    borrowCloseButton((frame_ ? *frame_ : screen).inner("closebtn"));
    screen.addEventListener(ScreenEvent::CLOSE_POPUP, *this, &PopupScreen::requestClose);
    screen.addEventListener(DialogEvent::CREATE, *this, &PopupScreen::dialogueChanged);
    screen.addEventListener(DialogEvent::REMOVE, *this, &PopupScreen::dialogueChanged);
}

void PopupScreen::borrowCloseButton(DisplayObject& button)
{
    closeButton_ = &button;
    // Read before `addChild`, which makes this layer the parent; `release` needs the real home.
    closeButtonHome_ = button.parent();
    addChild(closeButton_);
    // The pop-up may be speaking already: from its first load, or from a save.
    const auto* speaker = dynamic_cast<InteractiveScreen*>(shownScreen());
    button.setVisible(!speaker || !speaker->dialog());
    if (auto* container = dynamic_cast<Container*>(&button)) {
        container->setButtonMode(true);
        container->setMouseChildren(false);
    }
    if (auto* clip = dynamic_cast<Clip*>(&button)) {
        clip->gotoAndStop(1);
        clip->addEventListener(PointerEvent::OVER, *this, [clip] { clip->gotoAndStop(2); });
        clip->addEventListener(PointerEvent::OUT, *this, [clip] { clip->gotoAndStop(1); });
    }
    button.addEventListener(PointerEvent::CLICK, *this, &PopupScreen::requestClose);
    enableClosehover();
}

void PopupScreen::release()
{
    if (Screen* screen = std::exchange(openPopup, {}).get()) {
        // Type by type, because QuestView has put its relays on the same screen under this same
        // listener. Dropping everything would also silence the item, use and inventory events of a
        // pop-up that stays loaded.
        for (const std::string_view type :
             {ScreenEvent::CLOSE_POPUP.name, DialogEvent::CREATE.name, DialogEvent::REMOVE.name})
            screen->removeEventListeners(*this, type);
    }
    if (closeButton_) {
        disableClosehover();
        closeButton_->removeEventListeners(*this);
        std::exchange(closeButtonHome_, nullptr)->addChild(std::exchange(closeButton_, nullptr));
    }
}

void PopupScreen::beforeClose()
{
    // The button must be back in its art before the pop-up is unloaded.
    release();
    unloadScreen();
}

void PopupScreen::enableClosehover() const
{
    if (closeButton_)
        Hover::bind(*closeButton_, closePointerArt, closePointerArt);
}

void PopupScreen::disableClosehover() const
{
    if (closeButton_)
        Hover::unbind(*closeButton_);
}

void PopupScreen::requestClose() { dispatchEvent(ScreenEvent::CLOSE_POPUP, {.screen = request_.popupClass}); }

void PopupScreen::switchRoot(const ScreenEvent& event)
{
    // Asked for before the close, whose handler in the engine reports to whatever screen the main
    // view shows by then.
    dispatchEvent(ScreenEvent::SWITCH_SCREEN, {.screen = event.screen});
    requestClose();
}

void PopupScreen::dialogueChanged(const DialogEvent& event)
{
    if (closeButton_)
        closeButton_->setVisible(event.type == DialogEvent::REMOVE);
}

Value PopupScreen::getSavedState()
{
    Value state = QuestView::getSavedState();
    // A closed layer is off the stage but keeps `request_`, so the save still names the last
    // pop-up, with isOpen false.
    state.set("isOpen", stage() != nullptr);
    if (frame_)
        state.set("usePopupClass", true);
    if (request_.overrideGraphicsClass)
        state.set("_currentPopupOverrideGraphicsClass", request_.overrideGraphicsClass.qualifiedName());
    state.set("_currentScreen", Utils::classNameOrNone(request_.popupClass));
    return state;
}

PopupRequest PopupScreen::savedRequest(const Value& state)
{
    return {.popupClass = Utils::savedScreenOrPicture(state["_currentScreen"]),
            .overrideGraphicsClass = Utils::savedGraphicsOrNone(state["_currentPopupOverrideGraphicsClass"]),
            .usePopupClass = state["usePopupClass"].isTruthy()};
}

} // namespace vel
