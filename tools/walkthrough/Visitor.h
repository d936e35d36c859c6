#pragma once

#include "host/headless/HeadlessHost.h"
#include "walkthrough/Sight.h"
#include "walkthrough/Ways.h"

namespace walkthrough {

using namespace vel;

/// The game does not answer as a player would expect.
class Stuck : public Error {
public:
    using Error::Error;
};

/// A person in front of the real game, who has a finger and nothing else.
class Visitor {
public:
    struct Options {
        HeadlessOptions host;
        std::string language = "English";
        /// The part that he picks on the menu when nothing is saved.
        int part = 1;
    };

    /// Launches the game.
    explicit Visitor(const Options& options);

    HeadlessHost& host() { return host_; }
    /// The part that he plays, or would play from the menu.
    int part() const { return part_; }
    /// His own chance, apart from the game's: below `count`.
    std::size_t pick(std::size_t count) { return chance_() % count; }

    /// Runs after every turn of the event loop.
    std::function<void()> afterTurn;
    /// Runs whenever he has time to look at the display.
    std::function<void()> onLook;
    /// Runs once he has pressed Play.
    std::function<void()> onPlay;
    /// Runs once, when he first finds the end of part one before him, and before he leads on from there.
    std::function<void()> atEnding;

    // Time and the finger, which touches only the display: these throw for a point off it.
    void wait(Milliseconds time);
    void press(Point position);
    void moveTo(Point position);
    void release(Point position);
    void tap(Point position);
    /// These throw when no pixel of it takes the tap.
    void tap(DisplayObject& object) { tap(reach(object)); }
    void tapNamed(std::string_view name, Container& within);
    Point reach(DisplayObject& object);
    /// Holds the finger still for a moment first, as the strip needs it.
    void drag(Point from, Point to);

    /// Listens to every line, waits for every animation, and gets through panels, menu and the end of part one, until
    /// the scene is his again or the game is over.
    void settle();
    /// Only as far as the menu.
    void reachMenu();
    void pressPlay();
    void openPanel();
    void chooseLanguage(const std::string& language);
    void closePopup();
    /// Switches to another application and back, which saves the game.
    void lookAway();
    /// Presses a button of the alert that the game has just shown.
    void answer(const std::string& label);
    /// The game has shown an alert that he has not answered.
    bool isAsked() const { return alertsAnswered_ != host_.alerts().size(); }

    // Each of these ends settled.
    /// By the ways that he knows. Where he knows none, he tries the things of the places given, and then of every
    /// place that he can reach, nearest first, until one leads on.
    void goTo(const std::string& place, const std::vector<std::string>& lookFirstIn = {});
    void tapThing(std::string_view thing);
    /// Taps the thing, as often as it takes, until that pop-up is open.
    void open(std::string_view thing, const std::string& popup);
    /// Opens that pop-up of this place by the thing that opened it before, or else by trying each thing here, as
    /// often as a thing may need, until one does.
    void open(const std::string& popup);
    void use(std::string_view item, std::string_view thing);
    void combine(std::string_view item, std::string_view other);
    void tapItem(std::string_view item);
    /// Deselects the selected item, if there is one.
    void putAway();

private:
    void turned();
    void onDisplay(Point position);
    void look() const;
    bool answerAlert();
    void leavePanel(Container& panel);
    /// Deals with one thing that keeps the scene from him; false when nothing does.
    bool clearTheWay();
    void take(const Ways::Move& move);
    /// Taps one thing of this place that he has not tried on the way yet; false when none is left.
    bool tryAThing(std::set<std::pair<std::string, std::string>>& tried);
    /// With whatever item is selected.
    void touch(std::string_view thing);

    HeadlessHost host_;
    std::mt19937 chance_;
    std::string language_;
    int part_;
    std::size_t alertsAnswered_ = 0;
    Ways ways_;
    /// The place and thing that opened each pop-up.
    std::map<std::string, std::pair<std::string, std::string>> openers_;
};

} // namespace walkthrough
