#pragma once

#include "framework/QuestV2/PopupExtension.h"
#include "framework/QuestV2/events/HelperEvent.h"

namespace vel {

/// A pop-up that hides the inventory while it is shown, and saves whether it is solved.
class Minigame : public PopupExtension {
public:
    explicit Minigame(ClassRef graphicsClass);

    void setSolved() { solved_ = true; }
    bool isSolved() const { return solved_; }
    /// It can be put in order, but never ends.
    bool infinite() const { return infinite_; }

    Value getSavedState() override;
    void loadSavedState(const Value& state) override;

protected:
    void preventFinish() { infinite_ = true; }

private:
    bool solved_ = false;
    bool infinite_ = false;
};

} // namespace vel
