#pragma once

#include "framework/QuestV2/QuestView.h"
#include "framework/QuestV2/events/DialogEvent.h"
#include "framework/QuestV2/events/ItemEvent.h"

namespace vel {

/// The pop-up layer: a view above the main one that shows one pop-up, in a frame or on its own, with the frame's or
/// the pop-up's "closebtn" on top. It asks the quest engine to close it with ScreenEvent::CLOSE_POPUP.
class PopupScreen : public QuestView {
public:
    PopupScreen();

    /// The open pop-up, or null.
    static Screen* popup();
    /// Pointer art for close buttons, and for the controls of puzzles.
    static void setHover(ClassRef closePointer, ClassRef buttonPointer = {});
    static ClassRef closeHover();
    static ClassRef buttonHover();

    /// For the quest engine. A pop-up that is shown already stays loaded.
    void create(ClassRef frameClass, const PopupRequest& request);
    /// For the quest engine. Harmless when nothing is open.
    void beforeClose();

    /// Null while nothing is open.
    DisplayObject* closebtn() const { return closeButton_.get(); }
    void enableClosehover() const;
    void disableClosehover() const;

    Value getSavedState() override;
    /// The request that opens the pop-up which that state names.
    static PopupRequest savedRequest(const Value& state);

protected:
    bool isMainView() const override { return false; }

private:
    void borrowCloseButton(DisplayObject& button);
    void release();
    void requestClose();
    void switchRoot(const ScreenEvent& event);
    void dialogueChanged(const DialogEvent& event);

    PopupRequest request_;
    Ref<GraphicsDesignExtension> frame_;
    Ref<DisplayObject> closeButton_;
    Ref<Container> closeButtonHome_;
};

} // namespace vel
