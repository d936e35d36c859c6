/*
 * Checks the art that stands in for the system pointer and the tips shown beside it, by moving a
 * simulated pointer over objects on the stage. Suspension and tip set-up are shared state behind
 * static calls rather than part of the bound object, so the order of suspend, init and bind
 * decides the outcome. The fixture supplies one well to hover over and a helper that reports which
 * art is up.
 */
#include "framework/FrameworkTest.h"
#include "framework/display/Hover.h"
#include "framework/display/Tooltip.h"

namespace vel {
namespace {

class PointerArtTest : public FrameworkTest {
protected:
    PointerArtTest() { LangController::setLang({english()}); }

    std::string pointerArt()
    {
        const auto shown = allIn<Hover>(stage());
        // Checks on each use that the system pointer is shown exactly when no Hover is on the
        // stage, so the two never appear together or vanish together.
        EXPECT_EQ(display().systemPointer, shown.empty());
        return shown.empty() ? "" : shown.front()->graphicsDesignClass().shortName();
    }
    void leave() { runtime().pointerMove({5, 5}); }

    // Initialised before the constructor body runs, so the well is on the stage before the
    // language is set.
    GraphicsDesignExtension& well = show<GraphicsDesignExtension>(art::Well);
};

TEST_F(PointerArtTest, ItStandsInForThePointerOverABoundObject)
{
    Hover::bind(well, art::Hand, art::Key);
    hoverOver(well);
    EXPECT_EQ(pointerArt(), "Hand_GD");
    runtime().pointerMove({510, 610});
    EXPECT_EQ(allIn<Hover>(stage()).at(0)->position(), (Point{510, 610}));
    leave();
    EXPECT_EQ(pointerArt(), "");

    Hover::suspend();
    hoverOver(well);
    EXPECT_EQ(pointerArt(), "Key_GD");
    // Binding again with the pointer already over the well takes effect at once: with no art given
    // for a suspension, nothing is drawn.
    Hover::bind(well, art::Hand, {}, true);
    EXPECT_EQ(pointerArt(), "");

    Hover::unsuspend();
    Hover::forceRefresh(well);
    // Unbinding leaves the art that is already up in place. It goes when the pointer leaves, and
    // the next hover shows none.
    Hover::unbind(well);
    EXPECT_EQ(pointerArt(), "Hand_GD");
    leave();
    hoverOver(well);
    EXPECT_EQ(pointerArt(), "");
}

// Each test has a process of its own, so this one binds first.
TEST_F(PointerArtTest, TheFirstBindingEndsASuspensionAskedForBeforeItAndLaterOnesKeepIt)
{
    Hover::suspend();
    Hover::bind(well, art::Hand, art::Key);
    hoverOver(well);
    EXPECT_EQ(pointerArt(), "Hand_GD");
    leave();

    Hover::suspend();
    Hover::bind(well, art::Hand, art::Key);
    hoverOver(well);
    EXPECT_EQ(pointerArt(), "Key_GD");
}

TEST_F(PointerArtTest, NothingIsLeftBehindByAnObjectThatGoesUnderThePointer)
{
    Tooltip::init(stage(), art::Box);
    Tooltip::bind(well, "hello");
    Hover::bind(well, art::Hand);
    hoverOver(well);
    // The well goes while both a tip and a pointer art are up for it, so neither can count on the
    // well still being there when the pointer moves away.
    turn([&] { well.removeFromParent(); });
    leave();
    EXPECT_EQ(pointerArt(), "");
    EXPECT_THAT(allIn<Tooltip>(stage()), IsEmpty());
}

TEST_F(PointerArtTest, TheMainPointerIsSmallAndComesBackAfterText)
{
    EXPECT_EQ(errorOf([] { Hover::setMainCursor(art::Key); }), "Cursor's size cannot exeed 32");
    Hover::setMainCursor(art::Hand, {3, 4});
    EXPECT_EQ(display().pointers.at("main"), (Point{3, 4}));
    Hover::returnToNative();
    EXPECT_EQ(display().pointer, "");
    // Setting a text is what brings the main pointer back after returnToNative.
    LangController::setTextDirect(*make<TextField>(), "hello");
    EXPECT_EQ(display().pointer, "main");
}

TEST_F(PointerArtTest, ATipSpeaksFollowsTheLanguageAndStaysOnTheDisplay)
{
    // This has to come before Tooltip::init, since binding fails until then.
    EXPECT_EQ(errorOf([&] { Tooltip::bind(well, "hello"); }), "Tooltip engine was not initialized properly.");
    defineSound("hello_MP3");
    Tooltip::init(stage(), art::Box, false, "");
    auto& wall = show<GraphicsDesignExtension>(art::Menu);
    Tooltip::bind(wall, Tip{.txt = "hello", .dub = true});

    runtime().pointerMove({600, 500});
    const Tooltip& tip = *allIn<Tooltip>(stage()).at(0);
    // The tip sits 10 to the right of the pointer with its bottom edge 5 above it: 600 gives 610,
    // and 500 gives 495.
    EXPECT_EQ(tip.position(), (Point{610, 495 - tip.height()}));
    runtime().pointerMove({1270, 10});
    // At the corner the tip turns the other way: its right edge is at the pointer's 1270, and its
    // top is 45 below the pointer, at 55.
    EXPECT_DOUBLE_EQ(tip.x() + tip.width(), 1270);
    EXPECT_DOUBLE_EQ(tip.y(), 55);
    // The open tip changes its text in place. The list of sounds still has one entry, so neither
    // the move nor the new language speaks the tip again.
    LangController::setLang({german()});
    EXPECT_EQ(tip.inner<TextField>("txt").getText(), "Hallo");
    EXPECT_THAT(audio().played(), ElementsAre("hello_MP3"));

    Tooltip::unbind(wall);
    EXPECT_THAT(allIn<Tooltip>(stage()), IsEmpty());
}

} // namespace
} // namespace vel
