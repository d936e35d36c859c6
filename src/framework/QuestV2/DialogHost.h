#pragma once

#include "framework/QuestV2/Dialog.h"
#include "framework/display/Screen.h"

namespace vel {

class InteractiveScreen;

/// An interactive screen's side of its dialogue: the one open box, and the input that is switched while it shows.
class DialogHost : public Object {
public:
    explicit DialogHost(InteractiveScreen& screen) : screen_(screen) {}

    /// The dialogue with its functions and portraits registered, so that a save can name them.
    Dialogue registered(Dialogue dialogue) const;
    /// A box that is still open is closed first, without its finish.
    Dialog& open(Dialogue dialogue);
    /// A line without a portrait is the player's.
    Dialog& openSingle(const std::string& key, Ref<Bitmap> portrait, Callback finish);
    /// Opens a saved box, at the part that it showed.
    void restore(const Value& saved);
    void close();

    /// While the screen is not shown.
    void disarm();
    void arm();
    /// Closes the box and forgets which ones have appeared.
    void reset();

    Dialog* box() const { return box_.get(); }
    bool appeared(const Value& dialogCode) const;
    bool locksInput() const { return box_ && box_->shownPart() && box_->shownPart()->buttons.empty(); }
    /// The player's portrait as the screen's game publishes it, or null.
    Ref<Bitmap> playerPortrait() const;

private:
    void listenToBox();
    void progress(const DialogEvent& event);
    void finished(const DialogEvent& event);

    /// The screen owns its host.
    InteractiveScreen& screen_;
    Ref<Dialog> box_;
    /// Under a box with options, catches the taps that miss them.
    Ref<DisplayObject> backLock_;
    std::vector<Value> codes_;
};

} // namespace vel
