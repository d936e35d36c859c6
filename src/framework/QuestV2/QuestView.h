#pragma once

#include "framework/display/View.h"

namespace vel {

/// A view that passes the item, use and inventory events of the screen that it shows on to the quest engine.
class QuestView : public View {
public:
    QuestView();

private:
    void screenLoaded(const ScreenEvent& event);
    void cutSceneLoaded(const ScreenEvent& event);
    void screenUnloaded(const ScreenEvent& event);
    void showInventoryAgain();
};

} // namespace vel
