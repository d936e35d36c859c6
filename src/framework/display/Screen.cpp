/*
 * Gives screens their common links to the view. The first load measures the screen and then
 * announces CREATE; requests to the view leave as events through bubbleEvent, which a subclass can
 * override to redirect them. Calls by name on the current screen go directly to its published
 * methods. Restored children are put back in depth order on a later turn.
 */
#include "framework/display/Screen.h"

#include "framework/display/View.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/time/Timers.h"

#include <algorithm>

namespace vel {
namespace {
// Publishes loadSavedState, so that it can be called by name.
const ClassRegistration<Screen, GraphicsDesignExtension> registration("com.velmora.display::Screen",
                                                                      VEL_METHODS(Screen, loadSavedState));
}

Screen::Screen(ClassRef graphicsClass) : GraphicsDesignExtension(graphicsClass)
{
    listen(ScreenEvent::SCREEN_LOAD, &Screen::firstLoad, {.once = true});
}

void Screen::firstLoad()
{
    // Art that declares its rectangle is the stage, whatever stands outside it.
    const Rect stage = raw() && raw()->rect() ? *raw()->rect() : bounds();
    // Set before CREATE goes out, so that its handlers can already read the size.
    originalSize_ = {stage.width, stage.height};
    dispatchEvent(ScreenEvent::CREATE, {.screen = screenClass_, .screenInstance = this});
}

void Screen::disableEngine(bool useHandCursor)
{
    bubbleEvent({EngineEvent::DISABLE_ENGINE_VIEW, {.useHandCursor = useHandCursor}});
}

void Screen::enableEngine() { bubbleEvent(EngineEvent::ENABLE_ENGINE_VIEW); }

void Screen::invokeCurrentScreen(std::string_view method, const Arguments& arguments)
{
    Screen* const screen = View::currentScreen();
    // Between screens there may be none, and the method has nothing to run on.
    if (!screen)
        throw Error("There is no current screen to call '" + std::string(method) + "' of");
    publishedMethod(*screen, method)(arguments);
}

void Screen::invokeAnotherScreen(ClassRef screen, std::string method, Arguments arguments)
{
    bubbleEvent(
        {EngineEvent::INVOKE, {.initiatingObject = Invocation{screen, std::move(method), std::move(arguments)}}});
}

void Screen::zIndexReorder()
{
    // Waits for the current turn to end, so that children added during it are sorted too.
    after(0ms, *this, [this] {
        std::vector<GraphicsDesignExtension*> restored;
        for (const auto& child : children()) {
            // Children with an index below 1 are not moved themselves. Of two with indexes 3 and
            // 1, the one with 1 is placed first.
            if (auto* object = dynamic_cast<GraphicsDesignExtension*>(child.get()); object && object->zIndex() >= 1)
                restored.push_back(object);
        }
        // From the bottom up, so that no move shifts an object that is in place already.
        std::ranges::stable_sort(restored, {}, &GraphicsDesignExtension::zIndex);
        for (GraphicsDesignExtension* object : restored)
            addChildAt(object, object->zIndex());
    });
}

} // namespace vel
