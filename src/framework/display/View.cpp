/*
 * Switches between screens, keeps them in a map by class or art, and carries events between the
 * shown screen and the view's own listeners. `loadScreen` unloads what is shown, picks a cutscene
 * or a cached screen, connects its relays, and then adds it and announces it. `invoke` builds on
 * that to call a method of another screen and come back, and `loadSavedState` goes through the
 * shown screen to restore the others. `shown_` and `shownKey_` change together at a load; after an
 * unload both still name the last screen, and only its absence from the stage tells that nothing
 * is showing.
 */
#include "framework/display/View.h"

#include "framework/display/CutScene.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

const ClassRegistration<View, Container> registration("com.velmora.display::View");

Weak<Screen> mainScreen;
Weak<View> firstView;

const LoadData kInvoking{.invoking = true};

/// What a screen loaded so is kept under: a bare picture under its own class, a screen with art of its own under that
/// art, and any other screen under its class.
ClassRef keyOf(ClassRef screenClass, ClassRef graphicsClass)
{
    if (!screenClass.extends(classOf<Screen>()))
        return screenClass ? screenClass : graphicsClass;
    return graphicsClass && !screenClass.extends(classOf<CutScene>()) ? graphicsClass : screenClass;
}

} // namespace

View::View()
{
    if (!firstView)
        firstView = this;
}

Screen* View::currentScreen() { return mainScreen.get(); }

ClassRef View::currentScreenClass() { return mainScreen ? mainScreen->screenClass() : ClassRef(); }

Point View::getSize() { return firstView ? Point{firstView->width(), firstView->height()} : Point{}; }

void View::loadScreen(ClassRef screenClass, LoadOptions options)
{
    ClassRef previous;
    if (isShowing()) {
        if (shownKey_ == keyOf(screenClass, options.graphicsClass))
            return;
        previous = shown_->screenClass();
        unloadScreen(screenClass);
    }
    // A picture class becomes the art of a plain Screen: loading picture P builds or finds a
    // Screen with art P, and `shownKey_` ends up as P. With a null class, the art in the options
    // is kept.
    if (!screenClass.extends(classOf<Screen>())) {
        if (screenClass)
            options.graphicsClass = screenClass;
        screenClass = classOf<Screen>();
    }

    Ref<Screen> screen;
    // A once-only scene that was already seen yields null and puts its follower into
    // `screenClass`, so the loop walks down a chain of such scenes until one plays or the class is
    // no cutscene.
    while (!screen && screenClass.extends(classOf<CutScene>()))
        screen = beginCutScene(screenClass);
    const bool isCutScene = static_cast<bool>(screen);
    if (!isCutScene)
        screen = cachedScreen(screenClass, options.graphicsClass);
    shown_ = screen;
    // A cutscene is known by its class even when art was passed, which matches `keyOf`, so the
    // test for what is already shown works at the next load.
    shownKey_ = options.graphicsClass && !isCutScene ? options.graphicsClass : screenClass;

    armRelays(*screen);
    if (isCutScene)
        dispatchEvent(ScreenEvent::CUTSCENE_LOAD, {.screen = previous, .screenInstance = screen.get()});
    else
        dispatchEvent(ScreenEvent::SCREEN_LOAD, {.screen = shownKey_, .screenInstance = screen.get()});

    // The load event above goes out before this load sets the class, the static current screen and
    // the parent; SCREEN_ADDED follows once they are in place.
    screen->setScreenClass(screenClass);
    if (isMainView() && !options.asPopup)
        mainScreen = screen.get();
    addChild(screen);
    dispatchEvent(ScreenEvent::SCREEN_ADDED, {.screen = screenClass, .screenInstance = screen.get()});
    screen->dispatchEvent(ScreenEvent::SCREEN_LOAD, {.screen = previous, .data = std::move(options.data)});
}

Ref<Screen> View::beginCutScene(ClassRef& screenClass)
{
    // An instance is needed even for a scene that gets skipped, because only it can answer
    // `showOnce` and `nextScreen`. Being in `screens_` is what counts as seen, and a replay puts
    // the new instance in place of the old one.
    const Ref<CutScene> cutScene = screenClass.create<CutScene>();
    if (cutScene->showOnce() && screens_.contains(screenClass)) {
        screenClass = cutScene->nextScreen();
        return nullptr;
    }
    return screens_[screenClass] = cutScene;
}

Ref<Screen> View::cachedScreen(ClassRef screenClass, ClassRef graphicsClass)
{
    const ClassRef key = graphicsClass ? graphicsClass : screenClass;
    if (const auto cached = screens_.find(key); cached != screens_.end()) {
        // `unloadScreen` ends by removing the screen's listeners, so one that comes out of the
        // cache needs them back.
        cached->second->addListeners();
        return cached->second;
    }
    return screens_.emplace(key, screenClass.create<Screen>(graphicsClass)).first->second;
}

Screen& View::getScreen(ClassRef screenClass)
{
    if (!screenClass)
        throw Error("The Screen to load cannot be null");
    // The lookup is by class alone: a screen cached under its art is not found here, and a second
    // one without that art is made.
    if (!screens_.contains(screenClass))
        screens_.emplace(screenClass, screenClass.create<Screen>());
    return *screens_.at(screenClass);
}

void View::armRelays(Screen& screen)
{
    screen.addEventListener(ScreenEvent::SWITCH_SCREEN, *this, &View::switchScreen);
    screen.addEventListener(ScreenEvent::SWITCH_ROOT_SCREEN, *this, &View::bubbleEvent<ScreenEvent>);
    screen.addEventListener(EngineEvent::DISABLE_ENGINE_VIEW, *this, &View::bubbleEvent<EngineEvent>);
    screen.addEventListener(EngineEvent::ENABLE_ENGINE_VIEW, *this, &View::bubbleEvent<EngineEvent>);
    screen.addEventListener(EngineEvent::INVOKE, *this, &View::invoke);
}

void View::unloadScreen(ClassRef nextScreen)
{
    if (!isShowing())
        return;
    Screen& screen = *shown_;
    removeChild(screen);
    // The relays come off before the screen hears SCREEN_UNLOAD, so a switch that it requests in
    // reply does not start another load in this view.
    for (const std::string_view relayed :
         {ScreenEvent::SWITCH_SCREEN.name, ScreenEvent::SWITCH_ROOT_SCREEN.name, EngineEvent::DISABLE_ENGINE_VIEW.name,
          EngineEvent::ENABLE_ENGINE_VIEW.name, EngineEvent::INVOKE.name})
        screen.removeEventListeners(*this, relayed);
    screen.dispatchEvent(ScreenEvent::SCREEN_UNLOAD, {.screen = nextScreen});
    dispatchEvent(ScreenEvent::SCREEN_UNLOAD, {.screen = screen.screenClass(), .screenInstance = &screen});
    screen.removeListeners();
}

void View::switchScreen(const ScreenEvent& event)
{
    if (event.screen)
        loadScreen(event.screen, {.data = event.data});
    else
        dispatchEvent(EngineEvent::END_GAME);
}

void View::invoke(const EngineEvent& event)
{
    const auto& call = std::get<Invocation>(event.initiatingObject);
    // The caller is found again by its key: the class of a bare picture would only give an empty screen.
    const ClassRef callerClass = shown_->screenClass();
    const ClassRef callerArt = shownKey_ == callerClass ? ClassRef() : shownKey_;
    const bool asPopup = shown_->isPopup();

    // For a target that is no cutscene, `getScreen` first puts it in the cache, so the load shows
    // the very instance that is then called. A call from A to B thus runs as unload A, load B,
    // call, unload B, load A, and the pop-up flag is kept for both loads.
    Screen& target = getScreen(call.screen);
    loadScreen(call.screen, {.asPopup = asPopup, .data = kInvoking});
    publishedMethod(target, call.func)(call.args);
    loadScreen(callerClass, {.graphicsClass = callerArt, .asPopup = asPopup, .data = kInvoking});
}

void View::destroy()
{
    unloadScreen();
    dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = shown_.get()});
    shown_ = nullptr;
    // The map is swapped for an empty one before the loop, so a screen that reaches back into the
    // view while being destroyed cannot disturb the iteration.
    for (const auto& entry : std::exchange(screens_, {}))
        entry.second->destroy();
}

Value View::getSavedState()
{
    Value screens = Value::record();
    for (const auto& [key, screen] : screens_) {
        if (key.base() != classOf<Container>())
            screens.set(key.qualifiedName(), screen->getSavedState());
    }
    return Value::record({{"_currentScreen", Utils::classNameOrNone(shown_ ? shown_->screenClass() : ClassRef())},
                          {"_screens", screens}});
}

void View::loadSavedState(const Value& state)
{
    if (!isShowing())
        throw Error("A view is restored from a screen that it shows, and it shows none");
    const Value screens = state["_screens"];
    const Value currentName = state["_currentScreen"];
    for (const auto& [name, saved] : Utils::savedTable(screens)) {
        // The current screen is left for last, after the others have been visited, and an entry
        // without fields has nothing to restore.
        if (name == currentName.asText() || saved.isNull() || saved.fields().empty())
            continue;
        // A screen that was cached under its art cannot be built again from its key.
        const ClassRef key = Utils::savedScreenOrPicture(name);
        if (!Utils::isGraphicsClass(key) && !key.extends(classOf<CutScene>()))
            shown_->invokeAnotherScreen(key, "loadSavedState", Arguments::of(saved));
    }

    const ClassRef current = Utils::savedScreenOrPicture(currentName);
    // A screen with art has a key that differs from its class, so the saved name is compared with
    // both before a reload.
    if (current != shownKey_ && current != shown_->screenClass())
        loadScreen(current, {.asPopup = shown_->isPopup(), .data = kInvoking});
    if (const Value saved = screens[currentName.asText()]; !saved.isNull())
        shown_->loadSavedState(saved);
}

} // namespace vel
