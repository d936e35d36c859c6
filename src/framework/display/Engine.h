#pragma once

#include "framework/display/View.h"
#include "runtime/time/Timers.h"

#include <set>

namespace vel {

/// The one engine of the process. It owns the root container and the view of the running game, switches the scene's
/// input off and on, and ends the game.
class Engine : public EventDispatcher {
public:
    Engine();

    /// The engine constructed last. Throws when there is none.
    static Engine& instance();

    /// Starts a game with a new view, and sends EngineEvent::INIT.
    void init(Ref<View> view);
    void loadScreen(ClassRef screenClass, ClassRef graphicsClass = {});
    Screen& getScreen(ClassRef screenClass) { return view().getScreen(screenClass); }
    /// What `endGame` calls last.
    void setEndGame(std::function<void()> function) { onEnd_ = std::move(function); }
    /// Destroys the view and every screen, and sends EngineEvent::DESTROY.
    void endGame();

    Container& engineView() const { return *root_; }
    /// Throws between the end of one game and the start of the next.
    View& view() const;

    virtual Value getSavedState();
    virtual void loadSavedState(const Value& state);

    /// Fits the scene to the device, at once or after a delay. The design size is the current screen's unless given.
    static void resize(std::optional<Point> designSize = {}, std::optional<Milliseconds> delay = {});
    /// The size that layout works with, in pixels.
    static Point getScreenSize() { return instance().getRawSize(); }
    static DeEngine deEngine(bool disable = false, bool enable = false) { return {disable, enable}; }

protected:
    /// The display root's size; on a phone or tablet, the screen's.
    static Point getDimensions();
    virtual Point getRawSize() const { return getDimensions(); }
    virtual void rescale(std::optional<Point> /*designSize*/) {}

    bool hasView() const { return static_cast<bool>(view_); }
    /// Obeys the requests of a view to switch input off and on. Requests are not counted: the first release wins.
    void obeyInputRequests(View& view);
    /// Sets input as that view's screen needs it, whatever has been requested so far.
    void resetInput(View* holder, InputLock lock);

private:
    void disableEngineView(const EngineEvent& event);
    void enableEngineView(const EngineEvent& event);
    void setInput(bool enabled, bool handCursor = false);

    Ref<Container> root_;
    Ref<View> view_;
    std::function<void()> onEnd_;
    /// The views whose last request was to switch input off.
    std::set<const EventDispatcher*> holders_;
};

} // namespace vel
