/*
 * Finds out which object a pointer meets and which events follow. Boxes of equal size are stacked
 * over one point, so order and settings alone decide the target. Clicks go from the target up
 * through its parents, and a fixture list records in order who heard them. Pointer moves and
 * frames are sent by hand, since over and out may change through either.
 */
#include "runtime/PictureTest.h"
#include "runtime/display/Rectangle.h"

namespace vel {
namespace {

using testing::ElementsAre;

constexpr Point kInside{10, 10};

class PointerTest : public PictureTest {
protected:
    // The parent keeps the box alive, so the returned reference holds only while the box stays on
    // the display or its removal is not yet final.
    static Container& addBox(Container& parent, const std::string& name)
    {
        const auto box = make<Container>();
        box->setName(name);
        box->addChild(make<Rectangle>(Rect{0, 0, 50, 50}, kRed));
        parent.addChild(box);
        return *box;
    }

    void log(DisplayObject& object, EventType<PointerEvent> type)
    {
        // Holds a plain reference to the object; it stays valid because the listener belongs to
        // that same object.
        object.addEventListener(type, [this, &object](PointerEvent& event) {
            heard.push_back(object.name() + " " + std::string(event.type));
        });
    }

    std::string target() { return stage().targetAt(kInside).name(); }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, TheTargetIsTheTopmostThatTakesInput)
{
    stage().setName("stage");
    Container& panel = addBox(stage(), "panel");
    Container& button = addBox(panel, "button");
    Container& label = addBox(panel, "label");
    // Full transparency does not take an object out of the running, whereas being invisible does,
    // as the button shows below.
    label.setAlpha(0);
    EXPECT_EQ(target(), "label");
    label.setMouseEnabled(false);
    EXPECT_EQ(target(), "button");
    // The children are passed over, but their area still counts for the panel itself.
    panel.setMouseChildren(false);
    EXPECT_EQ(target(), "panel");
    panel.setMouseChildren(true);
    button.setVisible(false);
    EXPECT_EQ(target(), "panel");
    // The clip leaves out the point at 10, 10, so the panel and its contents are missed there.
    panel.setRect(Rect{20, 20, 5, 5});
    EXPECT_EQ(target(), "stage");
    panel.setRect({});
    panel.setMouseEnabled(false);
    EXPECT_EQ(target(), "stage");
}

TEST_F(PointerTest, EventsTravelUpEvenFromATargetThatLeavesUntilOneIsStopped)
{
    Container& outer = addBox(stage(), "outer");
    Container& inner = addBox(outer, "inner");
    // Armed before the log, so inner is already off the display when its own entry is written. The
    // click must still go on to outer, along the path it had at the start.
    inner.addEventListener(PointerEvent::CLICK, [&] { inner.removeFromParent(); });
    for (Container* object : std::vector<Container*>{&stage(), &outer, &inner})
        log(*object, PointerEvent::CLICK);
    // Comes after outer's log, so outer is heard and the stage, next on the path, is not.
    outer.addEventListener(PointerEvent::CLICK, [](PointerEvent& event) { event.stop(); });
    tap(kInside);
    EXPECT_THAT(heard, ElementsAre("inner click", "outer click"));
}

TEST_F(PointerTest, TheTapThatRemovesACoverNeverClicksWhatLayBeneath)
{
    log(addBox(stage(), "scene"), PointerEvent::CLICK);
    // A tap is a press, a release and a click. Whichever of them removes the cover, the rest of
    // that tap must not turn into a click on the scene now uncovered.
    for (const auto type : {PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK}) {
        Container& cover = addBox(stage(), "cover");
        cover.addEventListener(type, [&] { cover.removeFromParent(); });
        tap(kInside);
    }
    EXPECT_THAT(heard, ElementsAre());
    tap(kInside);
    EXPECT_THAT(heard, ElementsAre("scene click"));
}

TEST_F(PointerTest, OverAndOutFollowTheDisplayUnderARestingPointer)
{
    Container& box = addBox(stage(), "box");
    log(box, PointerEvent::OVER);
    log(box, PointerEvent::OUT);
    runtime().pointerMove(kInside);
    // Two frames over a resting pointer must not report a second arrival.
    advanceFrames(2);
    // The box moves away from the pointer; the next frame alone must notice it.
    box.setX(100);
    advanceFrames(1);
    EXPECT_THAT(heard, ElementsAre("box mouseOver", "box mouseOut"));
}

TEST_F(PointerTest, AButtonShowsItsStatesOverItsHitPicture)
{
    showSymbol("Push");
    EXPECT_THAT(colourAt(kInside), looksLike(kRed));
    // The area that reacts lies away from the picture: the pointer is at 60, 60, while the colour
    // is read at 10, 10.
    runtime().pointerMove({60, 60});
    EXPECT_THAT(colourAt(kInside), looksLike(kGreen));
    EXPECT_TRUE(runtime().wantsHandCursor());
    runtime().pointerDown({60, 60});
    EXPECT_THAT(colourAt(kInside), looksLike(kBlue));
    // Ten pixels on, the pointer has left that area. The button returns to its resting picture
    // although it is still pressed.
    runtime().pointerMove({70, 60});
    EXPECT_THAT(colourAt(kInside), looksLike(kRed));
    EXPECT_FALSE(runtime().wantsHandCursor());
}

} // namespace
} // namespace vel
