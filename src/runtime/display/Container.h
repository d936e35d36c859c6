#pragma once

#include "runtime/display/DisplayObject.h"

namespace vel {

struct Drawing;

/// A display object made of children, which are drawn from the first to the last.
class Container : public DisplayObject {
public:
    Container();
    /// A group of the art.
    explicit Container(const Drawing& drawing);
    ~Container() override;

    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// The first direct child of that name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    /// Throws when it is no child of this.
    int getChildIndex(const DisplayObject& child) const;

    /// On top. A child leaves its former parent; one that is here already only moves.
    void addChild(const Ref<DisplayObject>& child);
    /// An index beyond the children means on top.
    void addChildAt(const Ref<DisplayObject>& child, int index);
    /// Throws when it is no child of this.
    void removeChild(DisplayObject& child);

    /// Off, the container itself is the target wherever one of its children is hit.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// Shows the hand cursor over it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    /// Asks that it be drawn from a kept picture for as long as nothing in it changes.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on) { cacheAsBitmap_ = on; }
    /// Declared bounds: nothing is drawn or hit outside them.
    const std::optional<Rect>& rect() const { return rect_; }
    void setRect(std::optional<Rect> rect) { rect_ = rect; }

    Rect localBounds() const override;
    bool covers(Point local) const override;
    Hit pick(Point local) override;

private:
    static void announceOnStage(DisplayObject& object);

    std::vector<Ref<DisplayObject>> children_;
    std::optional<Rect> rect_;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    bool cacheAsBitmap_ = false;
};

template <class T>
T* DisplayObject::enclosing()
{
    for (DisplayObject* node = this; node; node = node->parent_) {
        if (auto* wanted = dynamic_cast<T*>(node))
            return wanted;
    }
    return nullptr;
}

} // namespace vel
