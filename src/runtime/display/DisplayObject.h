#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/events/EventDispatcher.h"

#include <cstdint>
#include <optional>

namespace vel {

class Artwork;
class Container;
class Stage;

/// 0xRRGGBB.
using Colour = std::uint32_t;

/// Each straight channel, from 0 to 255, is multiplied and then offset.
struct ColourTransform {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool operator==(const ColourTransform&) const = default;
};

/// A halo around an object's shape. It adds nothing to its bounds and takes no taps.
struct Glow {
    Colour colour = 0xFFFF00;
    double alpha = 1;
    /// In the object's own units.
    double blur = 5;
    double strength = 4;

    bool operator==(const Glow&) const = default;
};

/// A node of the display tree. Its parent owns it.
class DisplayObject : public EventDispatcher {
public:
    /// What lies under a point.
    struct Hit {
        /// Something is drawn there.
        bool touched = false;
        /// What takes the pointer there, if anything does.
        DisplayObject* target = nullptr;
    };

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    /// The display root when the object is on display, else null.
    Stage* stage();
    void removeFromParent();
    /// This object or its nearest ancestor that is a T, or null.
    template <class T>
    T* enclosing();

    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& matrix);
    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    Point position() const { return {x(), y()}; }
    void setX(double x) { matrix_.tx = x; }
    void setY(double y) { matrix_.ty = y; }
    void setPosition(Point position);
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    /// In degrees, clockwise.
    double rotation() const;
    void setRotation(double degrees);

    /// In its own units, children included, visible or not.
    virtual Rect localBounds() const = 0;
    /// In its parent's units.
    Rect bounds() const { return matrix_.apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the object; a text field resizes its box instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// From its own units to the stage's.
    Matrix worldMatrix() const;
    Point localToGlobal(Point local) const { return worldMatrix().apply(local); }
    Point globalToLocal(Point global) const { return worldMatrix().inverted().apply(global); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    const std::optional<ColourTransform>& colourTransform() const { return colourTransform_; }
    void setColourTransform(std::optional<ColourTransform> transform) { colourTransform_ = transform; }
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow) { glow_ = glow; }

    /// What a leaf shows; null for nothing.
    virtual std::shared_ptr<const Artwork> artwork() { return nullptr; }
    /// Set while its rotation or scale changes from frame to frame: its pictures are then kept at this one scale.
    const std::optional<double>& steadyScale() const { return steadyScale_; }
    void setSteadyScale(std::optional<double> scale) { steadyScale_ = scale; }

    /// Whether it can be the target of the pointer. On for containers and text fields, off for what is only drawn.
    bool mouseEnabled() const { return mouseEnabled_; }
    virtual void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Whether a point of the stage lies on its drawn shape. Hidden objects have none; transparent ones do.
    bool hitTestPoint(Point global) const { return visible_ && covers(globalToLocal(global)); }
    /// Whether a point in its own units lies on its drawn shape.
    virtual bool covers(Point local) const = 0;
    virtual Hit pick(Point local);

    /// Sends a pointer event from here up to the stage.
    void dispatchPointerEvent(EventType<PointerEvent> type, Point position);

private:
    friend class Container;

    std::string name_;
    Container* parent_ = nullptr;
    Matrix matrix_;
    // A matrix alone cannot tell a mirror from a half turn.
    Point signs_{1, 1};
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = false;
    std::optional<ColourTransform> colourTransform_;
    std::optional<Glow> glow_;
    std::optional<double> steadyScale_;
};

} // namespace vel
