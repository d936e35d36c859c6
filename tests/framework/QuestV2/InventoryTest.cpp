/*
 * Tests the strip of held items through the pointer: order and amounts, items that act when
 * tapped, pairs that combine, slides, dragging and arrows. The fixture enters a room first, and
 * replaceStrip() puts in another layout where the default strip will not do. Several tests pass
 * through restore(save()) before they check, so they cover the saved state too.
 */
#include "framework/QuestTest.h"
#include "framework/display/Effect.h"

namespace vel {
namespace {

class InventoryTest : public QuestTest {
protected:
    InventoryTest() { enter(hall); }

    // Sets the graphics, block size and docking itself, so a caller gives only what its test is
    // about. The three items end up with the stick on top and the key at the bottom, as the newest
    // stands first.
    void replaceStrip(Inventory::Layout layout)
    {
        layout.graphicsClass = art::Strip;
        layout.blockSize = {0, 100};
        layout.docking = Inventory::RIGHT;
        engine->addInventory(std::move(layout));
        Engine::resize();
        for (const Asset item : {art::Key, art::Rope, art::Stick})
            give(item);
    }
    static std::string selected() { return strip().selected() ? strip().selected()->itemClass().shortName() : ""; }
    static DisplayObject* child(ClassRef type)
    {
        // Only a child whose class is exactly this type is found; one of a derived class is passed
        // over.
        const auto found = std::ranges::find(strip().children(), type, &Object::type);
        return found == strip().children().end() ? nullptr : found->get();
    }

    ClassRef hall = defineRoom("Hall");
};

TEST_F(InventoryTest, ItemsStandNewestFirstAndKeepTheirOrderAcrossASave)
{
    // The second rope does not move the first, which stays the oldest. Without the rod it stands
    // in the third slot, at 10 + 2 * 100 = 210.
    for (const Asset item : {art::Rope, art::Key, art::Rod, art::Stick, art::Rope})
        give(item);
    Inventory::getItem(art::Rod)->removeSelf();
    restore(save());
    EXPECT_EQ(held(), "Stick_GD Key_GD Rope_GD");
    EXPECT_EQ(Inventory::getItem(art::Rope)->position(), (Point{10, 210}));
    // An item counts as used once it was held and is gone. The end of the game clears this memory.
    EXPECT_TRUE(Inventory::usedItem(art::Rod));
    EXPECT_FALSE(Inventory::usedItem(art::Key) || Inventory::tookItem(art::Coins));
    EXPECT_DOUBLE_EQ(strip().bounds().right(), 1283);

    turn([&] { engine->endGame(); });
    EXPECT_FALSE(Inventory::tookItem(art::Key));
}

TEST_F(InventoryTest, AmountsAddUpAndTheLastOneRemovesTheItem)
{
    strip().insert(InventoryItem::useItem(art::Coins, {3, "x", " left"}));
    // A plain item of the same class adds one, so 3 + 1 = 4 stands between the prefix and the
    // suffix.
    give(art::Coins);
    restore(save());
    InventoryItem& coins = *Inventory::getItem(art::Coins);
    EXPECT_EQ(coins.inner<TextField>("txt").getText(), "x4 left");
    EXPECT_TRUE(Inventory::hasItem(art::Coins, 4));
    EXPECT_FALSE(Inventory::hasItem(art::Coins, 5));
    coins.removeAmount(4);
    EXPECT_EQ(held(), "");
    EXPECT_THAT(errorOf([] { give(art::Key).getAmount(); }), HasSubstr("This inventory item ([class Key_GD]) is a"));
}

TEST_F(InventoryTest, LookClickAndNavigationItemsActAndLeaveTheSelectionAlone)
{
    strip().insert(InventoryItem::lookItem(art::Rope, art::Note));
    strip().insert(InventoryItem::clickItem(art::Rod, [this](Screen& screen) { note(screen.text()); }));
    strip().insert(InventoryItem::navItem(art::Stick, defineRoom("Yard")));
    give(art::Key);
    restore(save());
    // The key is selected first and stays so, because the other three act without being selected.
    for (const Asset item : {art::Key, art::Stick, art::Rod, art::Rope})
        tapHeld(item);
    EXPECT_FALSE(PopupScreen::popup());
    // Their actions wait until time moves on. The stick was tapped before the rod, so the rod's
    // function already gets the Yard.
    advance(0ms);
    EXPECT_EQ(takeLog(), "[object Yard]");
    EXPECT_TRUE(PopupScreen::popup());
    EXPECT_EQ(selected(), "Key_GD");
}

TEST_F(InventoryTest, TwoItemsCombineInEitherOrderAlsoAfterASave)
{
    // The function runs after the exchange, so it logs the rod in place of the rope and the stick.
    engine->createInvActions(art::Rope, art::Stick, InventoryItem::useItem(art::Rod), [&] { note(held()); });
    engine->createInvActions(art::Key, art::Rope, nullptr, noting("no use"));
    for (const Asset item : {art::Key, art::Rope, art::Stick})
        give(item);
    // Taken before anything is combined, so that each round below starts with all three items.
    const Value state = save();
    EXPECT_EQ(
        FunctionReference::fromSaved(state["_useItemsActions"]["[class Key_GD]"]["[class Rope_GD]"]["func"]).key(),
        "InvAction|[class Key_GD]|[class Rope_GD]|noResultItem");

    for (const auto& [first, second, result] : {std::tuple{art::Rope, art::Stick, "Rod_GD Key_GD"},
                                                {art::Stick, art::Rope, "Rod_GD Key_GD"},
                                                {art::Rope, art::Key, "no use"},
                                                {art::Key, art::Stick, "Stick_GD"}}) {
        restore(state);
        tapHeld(first);
        tapHeld(second);
        advance(0ms);
        EXPECT_EQ(takeLog() + selected(), result);
    }
}

TEST_F(InventoryTest, SlidesRefuseTapsAndTheMarkFollowsItsItem)
{
    Inventory::setAnimated(true);
    const Ref<InventoryItem> key(&give(art::Key));
    advance(250ms);
    // At 250 ms the key is still sliding in and refuses the tap; at 550 ms it accepts one.
    tapHeld(art::Key);
    EXPECT_EQ(selected(), "");
    advance(300ms);
    tapHeld(art::Key);
    give(art::Rope);
    for (int frame = 0; frame < 14; ++frame) {
        advanceFrames(1);
        // The mark has to be level with the key in each frame of the slide, not only at its end in
        // the second slot, at 10 + 100 = 110.
        ASSERT_EQ(child(art::Mark)->position(), key->position());
    }
    EXPECT_EQ(key->y(), 110);

    key->removeSelf();
    // The strip stops counting the key at once, but the clip stays on display until it has slid
    // out.
    EXPECT_FALSE(Inventory::hasItem(art::Key) || child(art::Mark));
    EXPECT_TRUE(key->parent());
    advance(600ms);
    EXPECT_FALSE(key->parent());
    tapHeld(art::Rope);
    EXPECT_EQ(selected(), "Rope_GD");
}

TEST_F(InventoryTest, ASelectedItemGlowsOrItsHandleFollowsThePointer)
{
    replaceStrip({});
    const DisplayObject& handle = give(art::Magnet).inner("obj");
    tapHeld(art::Magnet);
    runtime().pointerMove({500, 500});
    // The handle hangs at a fixed offset of (10, 20) from the pointer. Selecting another item puts
    // it back in its own place.
    EXPECT_EQ(handle.localToGlobal({}), (Point{510, 520}));
    engine->createInvActions(art::Rod, art::Coins, nullptr);
    tapHeld(art::Key);
    EXPECT_EQ(handle.position(), Point{});
    EXPECT_TRUE(strip().selected()->glow() && child(art::Key));
    tapHeld(art::Key);
    EXPECT_FALSE(Inventory::getItem(art::Key)->glow() || child(art::Key));
}

TEST_F(InventoryTest, AReleaseOffTheStripDoesNotSwallowTheNextTap)
{
    // The press lands on the key and the release outside the strip, which selects nothing and must
    // leave no half-finished press behind.
    drag(give(art::Key).localToGlobal({40, 40}), {600, 600});
    EXPECT_EQ(selected(), "");
    tapHeld(art::Key);
    EXPECT_EQ(selected(), "Key_GD");
}

TEST_F(InventoryTest, AHeldPressDragsAFullStripAsFarAsItsItemsReach)
{
    replaceStrip({.scroll = Inventory::createScrollSettings(2)});
    runtime().pointerDown({1000, 800});
    advance(150ms);
    // The drag counts from the first move after the hold, so 690 gives 690 - 790 = -100. A pointer
    // at 50 would give -740, but the strip stops at -480, and at 900 it stops at 0.
    for (const auto& [pointer, top] : {std::pair{790, 0}, {690, -100}, {50, -480}, {900, 0}}) {
        runtime().pointerMove({1000, 1.0 * pointer});
        EXPECT_DOUBLE_EQ(strip().y(), top);
    }
    runtime().pointerUp({1000, 800});
    EXPECT_EQ(selected(), "");
}

TEST_F(InventoryTest, ArrowsMoveAWindowOverTheItems)
{
    for (const auto behaviour : {Inventory::VISIBILITY, Inventory::FRAMES}) {
        replaceStrip({.scroll = {{2, art::Next, art::Back, behaviour}}});
        // The window shows two of the three items, and the key, as the oldest, starts outside it.
        // One step brings it into the second slot, at y 100, and hides the stick. An arrow that
        // has nowhere to go cannot be reached.
        EXPECT_FALSE(Inventory::getItem(art::Key)->visible() || reach(*child(art::Back)));
        tap(*child(art::Next));
        EXPECT_FALSE(Inventory::getItem(art::Stick)->visible() || reach(*child(art::Next)));
        EXPECT_EQ(Inventory::getItem(art::Key)->y(), 100);
        tap(*child(art::Back));
        EXPECT_TRUE(Inventory::getItem(art::Stick)->visible());
    }
    EXPECT_THAT(errorOf([&] {
                    replaceStrip({.scroll = {{2, art::Key, art::Key, Inventory::FRAMES}}});
                }),
                HasSubstr("must be timeline clips"));
}

TEST_F(InventoryTest, AnEffectPlaysBeforeItsItemAppears)
{
    replaceStrip({.effect = art::Spark});
    // The items are held already, but the strip shows them only when the effect has played out and
    // removed itself.
    EXPECT_THAT(allIn<InventoryItem>(strip()), IsEmpty());
    advanceFrames(4);
    EXPECT_EQ(allIn<InventoryItem>(strip()).size(), 3);
    EXPECT_THAT(allIn<Effect>(strip()), IsEmpty());
}

} // namespace
} // namespace vel
