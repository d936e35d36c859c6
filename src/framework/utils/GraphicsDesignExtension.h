#pragma once

#include "runtime/data/Value.h"
#include "runtime/display/Clip.h"

namespace vel {

struct InnerOptions {
    /// A missing child is null instead of an error.
    bool optional = false;
    /// True makes a container a control: hand cursor on, and itself the target. False undoes that.
    std::optional<bool> buttonMode;
};

/// The base of everything that shows one asset of the library. The asset is its first child; whatever a subclass
/// adds lies above it.
class GraphicsDesignExtension : public Container {
public:
    explicit GraphicsDesignExtension(ClassRef graphicsClass = {});

    virtual Value getSavedState();
    virtual void loadSavedState(const Value& state);
    /// The child index taken from saved state, or -1.
    int zIndex() const { return zIndex_; }

    /// The asset, or null.
    Container* raw() const { return asset_.get(); }
    ClassRef graphicsDesignClass() const { return graphicsClass_; }
    bool isClip() const;

    // The asset's timeline. These throw when it has none.
    virtual void stop() { timeline("stop").stop(); }
    void play() { timeline("play").play(); }
    void nextFrame() { timeline("nextFrame").nextFrame(); }
    void showFrame(const Frame& frame) { timeline("showFrame").gotoAndStop(frame); }
    void playFromFrame(const Frame& frame) { timeline("playFromFrame").gotoAndPlay(frame); }
    int currentFrame() const { return timeline("currentFrame").currentFrame(); }
    int totalFrames() const { return timeline("totalFrames").totalFrames(); }
    bool hasFrame(const Frame& frame) const { return timeline("hasFrame").has(frame); }

    bool innerExist(std::string_view name) const { return getInner(name, {.optional = true}) != nullptr; }
    /// The asset's direct child of that name.
    DisplayObject* getInner(std::string_view name, InnerOptions options = {}) const;
    /// A child that must be there, and be a T.
    template <class T = DisplayObject>
    T& inner(std::string_view name, InnerOptions options = {}) const
    {
        auto* child = dynamic_cast<T*>(getInner(name, options));
        if (!child)
            refuseInner(name, classOf<T>());
        return *child;
    }
    /// A child that must be there, made a control.
    template <class T = DisplayObject>
    T& innerButton(std::string_view name) const
    {
        return inner<T>(name, {.buttonMode = true});
    }

    /// Shows frame 2 of the clip while the pointer is over it, else frame 1. `onChange` serves all such clips.
    void createHover(Clip& clip, std::function<void()> onChange = {});
    void removeHover(Clip& clip);
    /// The same for its own asset, where the object as a whole is the pointer's target.
    void createOwnHover(std::function<void()> onChange = {});

    /// Of the asset too.
    void setMouseEnabled(bool enabled) override;

private:
    Clip& timeline(std::string_view operation) const;
    [[noreturn]] void refuseInner(std::string_view name, ClassRef kind) const;
    void rollOver(const PointerEvent& event);

    ClassRef graphicsClass_;
    Ref<Container> asset_;
    std::function<void()> onHoverChange_;
    int zIndex_ = -1;
};

} // namespace vel
