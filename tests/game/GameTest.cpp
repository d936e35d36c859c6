/*
 * Drives the game by simulated taps and advanced time, so a test can play it by the names of
 * things. The launch helpers build on one another, and press finds its target through reachable,
 * taps it and lets time pass. Dialogue goes through listenUntil, which runs the game until it has
 * a line to tap away or its condition holds. A step that cannot be carried out throws an Error
 * naming the object, line or screen.
 */
#include "game/GameTest.h"

#include "framework/display/Engine.h"
#include "game/QB/MobileMain.h"
#include "game/QB/langs/Languages.h"
#include "runtime/core/Error.h"

#include <regex>

namespace qb {

void GameTest::launch()
{
    turn([this] { show<MobileMain>(); });
    advance(600ms);
}

void GameTest::launchInEnglish()
{
    launch();
    press({"English_GD", "confirmbtn"});
}

void GameTest::startPartOne()
{
    launchInEnglish();
    press("Playpart1_GD");
    listenUntil([] { return screenName() == "Office"; });
    advance(2s);
}

DisplayObject* GameTest::reachable(std::string_view name)
{
    const std::vector<DisplayObject*> objects = visibleIn<DisplayObject>(stage());
    // visibleIn lists from bottom to top, so searching backwards yields the topmost match; a
    // covered namesake fails reach and the search goes on below it.
    const auto found = std::find_if(objects.rbegin(), objects.rend(), [&](DisplayObject* object) {
        const auto* wrapper = dynamic_cast<GraphicsDesignExtension*>(object);
        const bool hasThatArt = wrapper && wrapper->raw() && wrapper->graphicsDesignClass().shortName() == name;
        return (hasThatArt || object->name() == name) && reach(*object);
    });
    return found == objects.rend() ? nullptr : *found;
}

void GameTest::press(std::string_view name)
{
    DisplayObject* const object = reachable(name);
    if (!object)
        throw Error("No tap reaches " + std::string(name) + " on " + screenName());
    tap(*object);
    advance(250ms);
}

void GameTest::press(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        press(name);
}

std::vector<std::string> GameTest::listenUntil(const std::function<bool()>& condition)
{
    std::vector<std::string> heard;
    while (runUntil([&] { return condition() || Dialog::instance(); })) {
        // Tested before the tap, so a line that itself meets the condition stays open and is not
        // among the returned keys.
        if (condition())
            return heard;
        const std::string key = Dialog::instance()->shownPart()->txt;
        // The same key twice running means that the last tap changed nothing; without this the
        // loop could go on forever.
        if (!heard.empty() && heard.back() == key)
            throw Error("A tap does not dismiss " + key);
        heard.push_back(key);
        tap(Point{stage().size().x / 2, stage().size().y / 2});
    }
    throw Error("Nothing more happens on " + screenName());
}

void GameTest::visit(ClassRef screen)
{
    turn([screen] { Engine::instance().loadScreen(screen); });
    advance(10ms);
}

void GameTest::openPopup(ClassRef popup)
{
    turn([popup] { room().createPopup(popup); });
    advance(10ms);
}

InteractiveScreen& GameTest::room() { return dynamic_cast<InteractiveScreen&>(*View::currentScreen()); }

std::string GameTest::screenName() { return View::currentScreenClass().shortName(); }

const LangBase& english()
{
    static const Ref<English> table = make<English>();
    return *table;
}

std::vector<std::string> dialogueKeys()
{
    const std::regex spoken(kDialogueKey);
    std::vector<std::string> keys;
    for (const auto& [key, text] : english().asArray()) {
        // The whole key has to match: "zodida59" does, "time" has no digits and does not.
        if (std::regex_match(key.begin(), key.end(), spoken))
            keys.emplace_back(key);
    }
    return keys;
}

} // namespace qb
