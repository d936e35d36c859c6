#pragma once

#include "framework/display/events/ScreenEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// Everything about a hot-spot but its art and its target.
struct ConnectorOptions {
    bool enabled = true;
    Point position;
    /// Played by an interactive screen before it switches.
    std::optional<AnimObject> preAnim;

    ClassRef clickSound;
    ClassRef hoverSound;
    /// A zero leaves that axis alone. A scaled hot-spot moves by its new size unless its art is centred, so that a
    /// mirrored one covers the area that it did.
    Point size;
    Point scale;
    double alpha = 1;
    /// Holds the art on that frame (none: where it is), and turns on the rollover of two-frame art.
    std::optional<Frame> frame;
    /// The pointer's art while it is over the hot-spot.
    ClassRef hover;
};

/// A clickable symbol that leads to another screen. It is hidden while it is disabled or its screen is not shown.
class ScreenConnector : public GraphicsDesignExtension {
public:
    /// A hot-spot yet to be made, as a map lists them.
    struct Plan {
        ClassRef symbol;
        ClassRef target;
        ConnectorOptions options;
    };
    static Plan create(ClassRef symbol, ClassRef target, ConnectorOptions options = {})
    {
        return {symbol, target, std::move(options)};
    }

    ScreenConnector(ClassRef symbol, ClassRef target, ConnectorOptions options = {});

    /// Arms it, when it is enabled: visible and clickable.
    void addListeners();
    /// Disarms it.
    void destroy();
    /// It stays as it shows, but takes no clicks.
    void pause();
    void resume();
    /// These take effect when it is next armed.
    ScreenConnector& enable();
    ScreenConnector& disable();
    /// Whether it shows and takes clicks whenever its screen is shown.
    bool isEnabled() const { return options_.enabled; }
    void removeSelf() { disable().destroy(); }

    ClassRef connecteeScreen() const { return target_; }
    ScreenConnector& setScreen(ClassRef target);
    const std::optional<AnimObject>& preAnim() const { return options_.preAnim; }
    void setPreAnim(std::optional<AnimObject> preAnim) { options_.preAnim = std::move(preAnim); }

    Value getSavedState() override;
    void loadSavedState(const Value& state) override;

private:
    void applyScale();
    void click();
    void rollOver(const PointerEvent& event);

    ClassRef target_;
    ConnectorOptions options_;
};

} // namespace vel
