/*
 * Turns wishes such as going to a place or using an item into touches and waits on the headless
 * host, and reads what came of them through the sight functions. Taps on things and items end in
 * settle(), which calls clearTheWay() until no alert, panel, line or animation is left, so that
 * the next step finds a scene that takes input. touch() remembers which thing led to which place
 * or pop-up, and goTo() and open() use that before they try things one by one. Where the tries or
 * the patience run out, Stuck is thrown.
 */
#include "walkthrough/Visitor.h"

#include "framework/QuestV2/Inventory.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/display/CutScene.h"
#include "framework/display/Hud.h"
#include "game/QB/LangSwitchButton.h"
#include "game/QB/MobileMain.h"
#include "runtime/AssetLibrary.h"

#include <algorithm>

namespace walkthrough {
namespace {

/// Longer than the longest cut-scene with all its lines.
constexpr Milliseconds kPatience = 90s;
/// Before he tries again what did nothing.
constexpr Milliseconds kGlance = 250ms;

} // namespace

// His own chance starts from the host's seed, so the same options give the same picks.
Visitor::Visitor(const Options& options)
    : host_(options.host), chance_(options.host.seed), language_(options.language), part_(options.part)
{
    AssetLibrary::load(ASSETS_DIR);
    host_.turn([this] { host_.stage().addChild(make<qb::MobileMain>()); });
    // The spinner.
    wait(600ms);
}

void Visitor::turned()
{
    const std::string shown = sight::screen();
    // The menu belongs to neither part, so the last part known stays, and pressPlay() picks the
    // button by it. This comes before afterTurn, whose callback may ask for part().
    if (!shown.empty() && shown != "Menu")
        part_ = sight::isPartTwo() ? 2 : 1;
    if (afterTurn)
        afterTurn();
}

void Visitor::look() const
{
    if (onLook)
        onLook();
}

void Visitor::wait(Milliseconds time)
{
    const Milliseconds end = host_.now() + time;
    // Turns due exactly at the end still run. With turns due at 40 and 80 ms, a wait of 100 ms
    // from 0 steps twice, and the last line passes the time that is left. The max keeps that from
    // being negative when a step has gone beyond the end.
    while (host_.runtime().nextDue() <= end) {
        host_.step();
        turned();
    }
    host_.advance(std::max(end - host_.now(), Milliseconds{}));
}

void Visitor::onDisplay(Point position)
{
    const Point display = host_.stage().size();
    // The far edges are off the display: at a width of 800, 799.5 passes and 800 throws.
    if (position.x >= 0 && position.y >= 0 && position.x < display.x && position.y < display.y)
        return;
    const auto text = [](Point point, const char* between) {
        return std::to_string(std::lround(point.x)) + between + std::to_string(std::lround(point.y));
    };
    throw Stuck("would touch " + text(position, ",") + ", off the " + text(display, "x") + " display");
}

void Visitor::press(Point position)
{
    moveTo(position);
    host_.runtime().pointerDown(position);
    turned();
}

void Visitor::moveTo(Point position)
{
    onDisplay(position);
    host_.runtime().pointerMove(position);
}

void Visitor::release(Point position)
{
    onDisplay(position);
    host_.runtime().pointerUp(position);
    turned();
}

void Visitor::tap(Point position)
{
    press(position);
    release(position);
    wait(20ms);
}

Point Visitor::reach(DisplayObject& object)
{
    if (const std::optional<Point> position = host_.reach(object))
        return *position;
    const auto* drawn = dynamic_cast<GraphicsDesignExtension*>(&object);
    throw Stuck("cannot reach " + (drawn ? drawn->graphicsDesignClass().text() : object.name()));
}

void Visitor::tapNamed(std::string_view name, Container& within)
{
    DisplayObject* control = sight::named(name, within);
    if (!control)
        throw Stuck("cannot see " + std::string(name));
    tap(*control);
}

void Visitor::drag(Point from, Point to)
{
    constexpr int kMoves = 4;
    press(from);
    wait(200ms);
    // Five moves, both ends included: from 300 to 100 they are at 300, 250, 200, 150 and 100. The
    // factor 1.0 keeps the division from being one of whole numbers.
    for (int move = 0; move <= kMoves; ++move)
        moveTo({std::lerp(from.x, to.x, 1.0 * move / kMoves), std::lerp(from.y, to.y, 1.0 * move / kMoves)});
    release(to);
    wait(20ms);
}

bool Visitor::answerAlert()
{
    if (alertsAnswered_ == host_.alerts().size())
        return false;
    // Counts every alert so far as answered, though only the last one's title is read.
    alertsAnswered_ = host_.alerts().size();
    const std::string title = host_.alerts().back().title;
    if (title != "Start a new game?")
        throw Stuck("the game says: " + title);
    // The save is of the other part.
    host_.answerAlert("Cancel");
    // The next pressPlay() then picks the other part: after a refused Playpart1 it taps Playpart2.
    part_ = part_ == 1 ? 2 : 1;
    return true;
}

void Visitor::chooseLanguage(const std::string& language)
{
    const auto wanted = std::ranges::find(qb::languages(), language,
                                          [](const LangChoice::Plan& plan) { return plan.settings.lang.shortName(); });
    if (wanted == qb::languages().end())
        throw Stuck("there is no language " + language);
    // Needs an open panel that shows the flags. The plan found above gives the art by which the
    // right flag is known.
    const std::vector<LangChoice*> flags = sight::all<LangChoice>(*sight::panel());
    const auto flag = std::ranges::find(flags, wanted->graphicsClass, &LangChoice::graphicsDesignClass);
    if (flag == flags.end())
        throw Stuck("cannot see the flag of " + language);
    tap(**flag);
    look();
    tapNamed("confirmbtn", *sight::panel());
}

void Visitor::leavePanel(Container& panel)
{
    if (!sight::all<LangChoice>(panel).empty()) {
        chooseLanguage(language_);
        return;
    }
    // The order matters: where a panel has several of these, he cancels rather than continues. A
    // button that is covered or missing is passed over.
    for (const char* name : {"cancelbtn", "continuebtn", "closebtn"}) {
        DisplayObject* button = sight::named(name, panel);
        if (const std::optional<Point> position = button ? host_.reach(*button) : std::nullopt) {
            tap(*position);
            return;
        }
    }
    // A hint lies over the buttons, and goes at any tap.
    tap(Point{1, 1});
}

bool Visitor::clearTheWay()
{
    if (answerAlert())
        return true;
    if (atEnding && sight::screen() == "Finalscreen") {
        // Emptied before it is called, so that it runs once even when the callback itself settles
        // and comes through here again.
        std::exchange(atEnding, {})();
        return true;
    }
    if (Container* panel = sight::panel()) {
        look();
        leavePanel(*panel);
    } else if (sight::dialogue()) {
        // Lines come before isBusy(), which is true for the whole of a CutScene and would have him
        // wait where a tap is needed.
        look();
        tap({host_.stage().size().x / 2, host_.stage().size().y / 2});
    } else if (sight::isBusy()) {
        if (dynamic_cast<CutScene*>(View::currentScreen()))
            look();
        // Only one frame at a time, since the caller asks again; reachMenu() sets the limit.
        wait(Runtime::kFramePeriod);
    } else if (sight::screen() == "Finalscreen") {
        // Resumed there, it shows no panel, and its own button leads on.
        look();
        tapNamed("start2btn", *View::currentScreen());
    } else {
        return false;
    }
    return true;
}

void Visitor::reachMenu()
{
    const Milliseconds start = host_.now();
    while (clearTheWay()) {
        // Measured on the host's clock and from the start of this call, however many things were
        // cleared in between.
        if (host_.now() - start > kPatience)
            throw Stuck("input stays off");
    }
    look();
}

void Visitor::pressPlay()
{
    // Counted before the tap, because a new alert means that the game has asked instead of
    // starting. onPlay is then kept for the next try.
    const std::size_t alerts = host_.alerts().size();
    tap(*sight::room()->getItem(sight::art("Playpart" + std::to_string(part_))));
    if (onPlay && host_.alerts().size() == alerts)
        std::exchange(onPlay, {})();
}

void Visitor::settle()
{
    reachMenu();
    // Twice, when the first try was of the other part.
    for (int tries = 0; sight::screen() == "Menu"; ++tries) {
        // An alert on the first try makes clearTheWay() switch the part, so the second try presses
        // the other button. If that leads back to the menu too, he gives up.
        if (tries == 2)
            throw Stuck("the menu does not start a game");
        pressPlay();
        reachMenu();
    }
}

void Visitor::openPanel()
{
    tapNamed("openbtn", *Hud::reference());
    // Does not settle, as settle() would leave the panel again at once.
    look();
}

void Visitor::closePopup()
{
    // A puzzle that has just been solved keeps its close button off for a moment, and then closes itself.
    for (Milliseconds waited{}; sight::popup(); waited += kGlance) {
        // Only the glances are counted, not the time spent settling: at 250 ms each, up to 361
        // taps fit into the 90 s.
        if (waited > kPatience)
            throw Stuck("cannot close " + sight::popupName());
        tap(*sight::popup()->enclosing<PopupScreen>()->closebtn());
        settle();
        if (sight::popup()) {
            wait(kGlance);
            // The pop-up may have closed by itself during the glance and set something going.
            settle();
        }
    }
}

void Visitor::lookAway()
{
    host_.runtime().deactivate();
    host_.runtime().activate();
}

void Visitor::answer(const std::string& label)
{
    // Marked first, so that a later settle() does not take up the same alert again.
    alertsAnswered_ = host_.alerts().size();
    host_.answerAlert(label);
}

void Visitor::tapThing(std::string_view thing)
{
    // With an item still selected, the tap would use that item on the thing.
    putAway();
    touch(thing);
}

void Visitor::open(std::string_view thing, const std::string& popup)
{
    // Checked before each tap, so a pop-up that is open already costs none, and the third tap
    // still counts.
    for (int taps = 0; sight::popupName() != popup; ++taps) {
        if (taps == 3)
            throw Stuck(std::string(thing) + " does not open " + popup);
        closePopup();
        tapThing(thing);
    }
}

void Visitor::open(const std::string& popup)
{
    /// A thing may answer with a line first, and open on the next tap.
    constexpr int kTapsEach = 3;
    const std::string here = sight::screen();
    // What opened it before is trusted only in the same place and while the thing is still there;
    // otherwise the search below starts afresh.
    if (const auto known = openers_.find(popup); known != openers_.end() && known->second.first == here &&
                                                 sight::room() &&
                                                 sight::room()->itemExists(sight::art(known->second.second))) {
        open(known->second.second, popup);
        return;
    }
    for (int round = 0; round < kTapsEach; ++round) {
        // The names are collected first, because a tap can change the items of the room while they
        // are being walked through.
        std::vector<std::string> things;
        for (const auto& [art, item] : sight::room()->items()) {
            if (item->visible() && host_.reach(*item))
                things.push_back(sight::thingOf(art));
        }
        for (const std::string& thing : things) {
            if (sight::popupName() == popup)
                return;
            closePopup();
            // The last thing tried may have been a door. It may also have removed or covered
            // others, so each is looked up again before its tap.
            goTo(here);
            if (sight::room()->itemExists(sight::art(thing)) && host_.reach(*sight::room()->getItem(sight::art(thing))))
                tapThing(thing);
        }
        // The loop looks before each tap, so what the last thing opened is seen only here.
        if (sight::popupName() == popup)
            return;
    }
    throw Stuck("nothing in " + here + " opens " + popup);
}

void Visitor::tapItem(std::string_view item)
{
    InventoryItem* held = Inventory::getItem(sight::art(item));
    if (!held)
        throw Stuck("has no " + std::string(item));
    const Point display = host_.stage().size();
    // Worked out anew at each use, since every drag moves the item.
    const auto middle = [held] { return held->localToGlobal(held->localBounds().centre()); };
    for (int drags = 0; middle().y <= 0 || middle().y >= display.y; ++drags) {
        if (drags == 20)
            throw Stuck("cannot scroll to " + std::string(item));
        // An item above the display is pulled down and one below it is pulled up: at a height of
        // 600 the finger goes from 300 to 540 or to 60.
        drag({middle().x, display.y / 2}, {middle().x, display.y * (middle().y <= 0 ? 0.9 : 0.1)});
    }
    // The strip takes the taps for its items.
    if (!host_.stage().targetAt(middle()).enclosing<Inventory>())
        throw Stuck("something covers " + std::string(item));
    tap(middle());
    settle();
}

void Visitor::putAway()
{
    if (const InventoryItem* selected = Inventory::instance()->selected())
        tapItem(sight::thingOf(selected->itemClass()));
}

void Visitor::touch(std::string_view thing)
{
    Item* item = sight::room()->getItem(sight::art(thing));
    if (!item)
        throw Stuck("cannot see " + std::string(thing));
    const std::string from = sight::screen();
    const std::string popup = sight::popupName();
    tap(*item);
    settle();
    // Whatever took him elsewhere will take him there again, a door as much as a key used on it.
    if (const std::string to = sight::screen(); to != from && sight::room())
        ways_.learn(from, std::string(thing), to);
    // A pop-up that was open before the tap is not this thing's doing, and must not be remembered
    // as such.
    if (const std::string opened = sight::popupName(); !opened.empty() && opened != popup)
        openers_[opened] = {from, std::string(thing)};
}

void Visitor::use(std::string_view item, std::string_view thing)
{
    // If this item were selected already, tapItem() would deselect it. touch() follows rather than
    // tapThing(), which would put the item away again.
    putAway();
    tapItem(item);
    touch(thing);
}

void Visitor::combine(std::string_view item, std::string_view other)
{
    putAway();
    tapItem(item);
    tapItem(other);
}

void Visitor::take(const Ways::Move& move)
{
    const std::string from = sight::screen();
    if (!move.thing.empty()) {
        // A thing that has gone, or that leads nowhere now, is no longer a way.
        if (sight::room() && sight::room()->itemExists(sight::art(move.thing)))
            tapThing(move.thing);
        // Still being here means that the thing is gone or did not lead on. Forgetting it lets
        // goTo() choose differently on its next round.
        if (sight::screen() == from)
            ways_.forget(from, move.thing);
        return;
    }
    for (const Ref<DisplayObject>& child : View::currentScreen()->children()) {
        auto* way = dynamic_cast<ScreenConnector*>(child.get());
        if (!way || way->connecteeScreen().shortName() != move.to)
            continue;
        // A room may put a thing of the same art in its place.
        if (sight::room() && sight::room()->itemExists(way->graphicsDesignClass())) {
            tapThing(sight::thingOf(way->graphicsDesignClass()));
        } else {
            tap(*way);
            settle();
        }
        // Leaves the loop at once, as the tap may have changed the screen whose children it walks
        // through.
        return;
    }
    throw Stuck("sees no way to " + move.to);
}

bool Visitor::tryAThing(std::set<std::pair<std::string, std::string>>& tried)
{
    if (!sight::room())
        return false;
    const std::string here = sight::screen();
    for (const auto& [art, item] : sight::room()->items()) {
        const std::string thing = sight::thingOf(art);
        // The entry in `tried` is made last, so a thing that is hidden or covered now can still be
        // tried later.
        if (!item->visible() || !host_.reach(*item) || !tried.emplace(here, thing).second)
            continue;
        tapThing(thing);
        closePopup();
        // One tap for each call: the items may have changed, and goTo() has to look where he is
        // now.
        return true;
    }
    return false;
}

// Makes one move a round and decides anew from wherever that has brought him. `tried` holds the
// things tapped on this search, and `searched` the places where none is left to try.
void Visitor::goTo(const std::string& place, const std::vector<std::string>& lookFirstIn)
{
    std::set<std::pair<std::string, std::string>> tried;
    std::set<std::string> searched;
    for (int moves = 0; sight::screen() != place; ++moves) {
        if (moves == 200)
            throw Stuck("does not get to " + place);
        closePopup();
        // Read after closePopup(), which settles and so may have changed the place.
        const std::string here = sight::screen();
        if (here == place)
            return;
        std::optional<Ways::Move> move = ways_.firstMove(here, place, searched);
        if (!move) {
            // He has never been there. He looks first where he has not been, and then behind the things of the places
            // that he knows.
            const std::vector<Ways::Place> places = ways_.reachable(here, searched);
            // A place not seen yet comes first, then the first of lookFirstIn that can be reached
            // and is not searched, then any other not searched.
            auto next = std::ranges::find(places, false, &Ways::Place::seen);
            for (const std::string& before : lookFirstIn) {
                if (next == places.end() && !searched.contains(before))
                    next = std::ranges::find(places, before, &Ways::Place::name);
            }
            if (next == places.end())
                next = std::ranges::find_if(places,
                                            [&](const Ways::Place& other) { return !searched.contains(other.name); });
            if (next == places.end())
                throw Stuck("sees no way to " + place);
            if (next->name == here) {
                if (!tryAThing(tried))
                    searched.insert(here);
                continue;
            }
            // Only the first step towards that place is taken; the next round looks for `place`
            // again from there.
            move = ways_.firstMove(here, next->name, searched);
        }
        // A guessed move is not taken as it stands: he tries the things here one by one instead,
        // and gives the place up when none is left.
        if (!move->guessed)
            take(*move);
        else if (!tryAThing(tried))
            searched.insert(here);
    }
}

} // namespace walkthrough
