#pragma once

#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/langV2/LangBase.h"
#include "game/Screens.h"
#include "support/HeadlessTest.h"

namespace qb {

/// The real game on a headless desktop.
class GameTest : public HeadlessTest {
protected:
    explicit GameTest(const HeadlessOptions& options = {.device = DeviceProfile::desktop()}) : HeadlessTest(options) {}

    /// Until the loading screen has gone.
    void launch();
    /// A first launch, as far as the menu.
    void launchInEnglish();
    /// From a first launch to the office, with nothing open.
    void startPartOne();

    /// Taps the topmost object of that instance name or art that a tap can reach, and lets the answer settle.
    void press(std::string_view name);
    void press(std::initializer_list<std::string_view> names);
    bool canPress(std::string_view name) { return reachable(name) != nullptr; }
    /// Dismisses lines until the condition holds, and returns their keys. Throws when it never does.
    std::vector<std::string> listenUntil(const std::function<bool()>& condition);

    /// Shows a screen or a pop-up without playing up to it.
    void visit(ClassRef screen);
    void openPopup(ClassRef popup);
    static InteractiveScreen& room();
    static std::string screenName();

private:
    DisplayObject* reachable(std::string_view name);
};

/// Every visible T in that tree, from the bottom to the top.
template <class T>
std::vector<T*> visibleIn(DisplayObject& root)
{
    std::vector<T*> found;
    if (!root.visible())
        return found;
    if (auto* wanted = dynamic_cast<T*>(&root))
        found.push_back(wanted);
    if (const auto* container = dynamic_cast<Container*>(&root)) {
        for (const auto& child : container->children())
            std::ranges::copy(visibleIn<T>(*child), std::back_inserter(found));
    }
    return found;
}

const LangBase& english();
/// The form of a key of the dialogue: it is named after a speaker.
inline const std::string kDialogueKey = R"((?!start|final)[a-z]+\d+[a-zA-Z]?|\w+_zodida)";
/// The keys of the dialogue, in the script's order.
std::vector<std::string> dialogueKeys();
/// Labels that every table has and no screen shows.
inline const std::set<std::string> kSpareLabels{"time", "start", "walkthrough"};

} // namespace qb
