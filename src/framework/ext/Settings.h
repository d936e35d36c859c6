#pragma once

#include "framework/display/events/EngineEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// A panel of the HUD, with a button "closebtn".
class Settings : public GraphicsDesignExtension {
public:
    explicit Settings(ClassRef graphicsClass);

    /// Closes the panel; the HUD opens `nextPanel` when there is one.
    virtual void destroy(ClassRef nextPanel = {});
    DisplayObject& closebtn() const { return *buttons_.front(); }

protected:
    /// Makes a child of the art a button of the panel: `disableButtons` and `enableButtons` include it.
    template <class T = DisplayObject>
    T& addButton(std::string_view name, std::function<void()> onClick)
    {
        T& button = innerButton<T>(name);
        button.addEventListener(PointerEvent::CLICK, *this, std::move(onClick));
        buttons_.emplace_back(&button);
        return button;
    }
    virtual void disableButtons();
    virtual void enableButtons();

    /// Opens a confirmation window. Confirming it closes the panel with EngineEvent::EXIT.
    void createReset(ClassRef windowClass);

private:
    void windowClosed(const EngineEvent& event);

    std::vector<Ref<DisplayObject>> buttons_;
};

} // namespace vel
