#pragma once

#include "framework/QuestV2/PopupExtension.h"
#include "framework/QuestV2/events/HelperEvent.h"

namespace vel {

/// A puzzle made of controls, which are armed while it is shown. It reports with HelperEvent, and never closes itself.
class ControlPanel : public PopupExtension {
public:
    ControlPanel(ClassRef graphicsClass, int frame);

protected:
    virtual void enable() = 0;
    /// Disarms every control.
    virtual void disable();

    /// Lets a control react to taps until `disable`. It shows the pointer art of puzzle buttons, unless given another.
    void arm(DisplayObject& control, std::function<void()> onTap, std::optional<ClassRef> pointerArt = {});
    /// The same for a child that the art need not have.
    void armOptional(std::string_view name, std::function<void()> onTap, std::optional<ClassRef> pointerArt = {});
    void disarm(DisplayObject& control);
    /// Without one, a puzzle is tested after every move.
    bool hasDoneControl() const { return innerExist("btndone"); }

private:
    void loaded();

    std::vector<Ref<DisplayObject>> armed_;
};

} // namespace vel
