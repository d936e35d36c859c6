#pragma once

#include "framework/QuestV2/Inventory.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/QuestV2/UseActionTable.h"
#include "framework/QuestV2/UseItem.h"
#include "framework/QuestV2/events/InventoryEvent.h"
#include "framework/display/Engine.h"

namespace vel {

/// The hub of a quest. Every item, use and inventory event of the main view, the pop-up layer and the strip ends here
/// and is turned into its effect. Its settings last for the process; strip, layer and table for one game.
class QuestEngine : public Engine {
public:
    QuestEngine();

    /// Once for each game, before any screen is shown.
    void addInventory(Inventory::Layout layout);
    /// Either item may be used on the other. With a result, that takes the place of both.
    void createInvActions(ClassRef first, ClassRef second, Ref<InventoryItem> result, const Callback& function = {});
    void showInventory();
    void hideInventory();

    /// The frame of pop-ups, whose child "closebtn" closes them, and pointer art for it and for puzzles.
    void setPopupGraphics(ClassRef frameClass, ClassRef closePointer = {}, ClassRef buttonPointer = {});
    void setPopupHideInventory(bool hide) { popupHidesInventory_ = hide; }
    /// Given the pop-up's close event, the main screen is told, and runs its enter animation for that pop-up.
    void removePopup(const ScreenEvent* closeEvent = nullptr);
    Screen& getPopupScreen(ClassRef screenClass);

    static void setPickupSound(ClassRef sound);
    static ClassRef pickupSound();
    static void setNotWork(std::vector<DialogPart> parts) { UseItem::setNotWork(std::move(parts)); }

    /// For a developer: shows every text of the language as one dialogue on the current screen.
    void testDialogs(const Ref<Bitmap>& portrait = {}, bool textsInsteadOfKeys = false);

    Value getSavedState() override;
    /// Afterwards input is off exactly when something that is shown needs it to be.
    void loadSavedState(const Value& state) override;

protected:
    /// Scales the scene to the device's width, and centres it vertically.
    void rescale(std::optional<Point> designSize) override;

private:
    void beginGame();
    void cleanUp();
    void listenTo(View& source);
    Inventory& strip() const;

    void pickUp(const ItemEvent& event);
    void look(const ItemEvent& event) { createPopup(event.popup); }
    void use(const ItemEvent& event);
    void combine(const ItemEvent& event);
    void runClickFunction(const ItemEvent& event);
    void addUseRow(const UseEvent& event);
    void switchScreen(const ScreenEvent& event);
    void toggleInventory(const InventoryEvent& event);
    void removeInventory();

    void createPopup(const PopupRequest& request);
    void closePopup(const ScreenEvent& event) { removePopup(&event); }
    void restore(const Value& state);
    void restorePopups(const Value& state);

    Ref<Inventory> inventory_;
    Ref<PopupScreen> popups_;
    UseActionTable actions_;
    /// The views whose last request was to disable the strip.
    std::set<const EventDispatcher*> disablingInventory_;
    ClassRef popupFrame_;
    bool popupHidesInventory_ = true;
};

} // namespace vel
