/*
 * Turns a tree of display objects into a list of items to paint, bottom to top, with everything
 * placed in target pixels. A View carries the matrix, the clip and the steady scale down the tree;
 * addObject deals with visibility, alpha and effects, and addContent chooses between container,
 * artwork and rectangle. Children go straight into the parent's list where they can, and into a
 * nested layer where they must first be put together as one picture. Whatever falls outside the
 * clip is left out.
 */
#include "runtime/render/DisplayList.h"

#include "runtime/display/Container.h"
#include "runtime/display/Rectangle.h"
#include "runtime/render/Effects.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

// Half of one step of 255: anything fainter rounds to nothing.
constexpr double kLeastAlpha = 0.5 / 255;

/// How an object's units lie on the target.
struct View {
    Matrix matrix;
    PixelRect clip;
    /// Set inside anything that turns or scales from frame to frame.
    std::optional<double> steadyScale;
    double targetPixels = 0;

    /// The size of the largest copy worth keeping; what would be larger is enlarged as it is drawn. A backdrop always
    /// fits, and motion hides some softness.
    double mostPixels() const
    {
        // For a target of 1920 by 1080, some 2.07 million pixels, this allows about 3.3 million in
        // motion and 5.2 million at rest. Small targets get the fixed minimum.
        return steadyScale ? std::max(1.6 * targetPixels, 2e6) : std::max(2.5 * targetPixels, 5e6);
    }
    bool upright() const { return std::abs(matrix.b) + std::abs(matrix.c) < 1e-9; }
    // Written as a negation so that a NaN in the matrix counts as collapsed too.
    bool collapsed() const { return !(std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 1e-8); }

    View inside(const DisplayObject& child) const
    {
        View view{.matrix = matrix * child.matrix(), .clip = clip, .targetPixels = targetPixels};
        // Once set, the steady scale passes to all descendants. Each level gives its own steady
        // scale if it has one, else that of its matrix: a still parent at scale 2 with a child
        // steady at 1.5 gives 3.
        if (steadyScale || child.steadyScale())
            view.steadyScale =
                steadyScale.value_or(matrix.scale()) * child.steadyScale().value_or(child.matrix().scale());
        return view;
    }
};

void addObject(DisplayList& list, DisplayObject& object, const View& view);

void addItem(DisplayList& list, DisplayItem item, const View& view)
{
    item.box = item.box.intersected(view.clip);
    if (!item.box.empty())
        list.push_back(std::move(item));
}

void addLayer(DisplayList& list, const Layer& layer, DisplayList children, const View& view)
{
    PixelRect box;
    for (const DisplayItem& child : children)
        box = box.united(child.box);
    // An empty box must stay empty: grown by a reach of 8, it would become 16 by 16 pixels of
    // nothing.
    if (layer.glow && !box.empty())
        box = box.grown(reachOf(*layer.glow));
    addItem(list, {.look = layer, .box = box, .children = std::move(children)}, view);
}

void addArtwork(DisplayList& list, const std::shared_ptr<const Artwork>& artwork, const View& view)
{
    const Matrix& matrix = view.matrix;
    const Rect area = artwork->area();
    // The scale at which a copy reaches mostPixels: with 5 million allowed, artwork of 1000 by 500
    // stops at about 3.16.
    const double largest = std::sqrt(view.mostPixels() / (area.width * area.height));
    if (view.upright() && !view.steadyScale && std::abs(matrix.a * matrix.d) <= largest * largest) {
        // Whole pixels, so that the copy lands on the target pixel for pixel.
        // ScaledCopies::solidOf also knows a solid part of an unturned copy only after such a
        // move.
        const Matrix move = Matrix::translation({std::floor(matrix.tx + 0.5), std::floor(matrix.ty + 0.5)});
        // The sprite's scale keeps its sign, and the copy is mirrored when it is rendered. boxAt
        // gets the size without the sign, so the box has to be mirrored here.
        const Matrix mirror = Matrix::scaling({std::copysign(1, matrix.a), std::copysign(1, matrix.d)});
        const Rect copy = artwork->boxAt({std::abs(matrix.a), std::abs(matrix.d)}).rect();
        addItem(list,
                {.look = Sprite{artwork, {matrix.a, matrix.d}, move},
                 .box = PixelRect::nearest((move * mirror).apply(copy)),
                 .opaque = artwork->opaque()},
                view);
        return;
    }
    // In steps, so that every angle finds the same copy.
    constexpr double kSteps = 64;
    // A wanted scale of 0.7 gives 44.8 steps, rounded to 45 / 64, or about 0.703. The placement
    // below divides by the rounded scale, so the size on the target stays exact. One step is the
    // least, which keeps that division from meeting zero.
    const double wanted = std::min(view.steadyScale.value_or(matrix.scale()), largest);
    const double scale = std::max(1.0, std::round(wanted * kSteps)) / kSteps;
    const Matrix placement = matrix * Matrix::scaling({1 / scale, 1 / scale});
    const Rect copy = artwork->boxAt({scale, scale}).grown(1).rect();
    addItem(list, {.look = Sprite{artwork, {scale, scale}, placement}, .box = PixelRect::around(placement.apply(copy))},
            view);
}

void addRectangle(DisplayList& list, const Rectangle& rectangle, const View& view)
{
    const Rect area = view.matrix.apply(rectangle.localBounds());
    // An upright rectangle is snapped to pixels and so fills its box completely, which lets it
    // count as opaque. A turned one leaves the corners of its box bare.
    const PixelRect box = view.upright() ? PixelRect::nearest(area) : PixelRect::around(area);
    const Quad quad = view.upright() ? Quad{box.rect(), {}} : Quad{rectangle.localBounds(), view.matrix};
    addItem(list, {.look = Fill{quad, rectangle.colour()}, .box = box, .opaque = view.upright()}, view);
}

void addChildren(DisplayList& list, const Container& container, View view)
{
    const std::optional<Rect>& rect = container.rect();
    Layer layer{.cached = container.cacheAsBitmap()};
    if (rect) {
        const Rect area = view.matrix.apply(*rect);
        // Upright, the narrowed clip does the whole job and needs no layer. Turned, it only bounds
        // the area, and the exact edge is left to the layer's clip.
        view.clip = view.clip.intersected(view.upright() ? PixelRect::nearest(area) : PixelRect::around(area));
        if (!view.upright())
            layer.clip = Quad{*rect, view.matrix};
    }
    DisplayList inner;
    for (const auto& child : container.children())
        addObject(layer == Layer{} ? list : inner, *child, view.inside(*child));
    // Where the children went straight into the list, inner is empty, and so is the box of this
    // layer, which addItem then drops.
    addLayer(list, layer, std::move(inner), view);
}

void addContent(DisplayList& list, DisplayObject& object, const View& view)
{
    if (view.collapsed() || view.clip.empty())
        return;
    if (const auto* container = dynamic_cast<Container*>(&object))
        addChildren(list, *container, view);
    else if (const auto artwork = object.artwork())
        addArtwork(list, artwork, view);
    else if (const auto* rectangle = dynamic_cast<Rectangle*>(&object))
        addRectangle(list, *rectangle, view);
}

void addObject(DisplayList& list, DisplayObject& object, const View& view)
{
    if (!object.visible() || object.alpha() < kLeastAlpha)
        return;
    Layer layer{.colourTransform = object.colourTransform(), .glow = object.glow()};
    // A transform that changes nothing must not count as an effect, or the comparisons with an
    // empty Layer below would fail and force a needless layer.
    if (layer.colourTransform == ColourTransform{})
        layer.colourTransform.reset();
    if (layer == Layer{} && object.alpha() >= 1) {
        addContent(list, object, view);
        return;
    }

    // From the object's units to target pixels, which reachOf and applyGlow expect.
    if (layer.glow)
        layer.glow->blur *= view.matrix.scale();
    DisplayList content;
    addContent(content, object, view);
    const std::size_t count = list.size();
    // A single item can take the alpha itself. Several must become one layer first, or where they
    // overlap the lower ones would shine through the upper.
    if (layer == Layer{} && content.size() == 1)
        list.push_back(std::move(content.front()));
    else
        addLayer(list, layer, std::move(content), view);
    // The content may have been clipped away. Without this check, the alpha would fall on whatever
    // item came before.
    if (list.size() > count) {
        list.back().alpha *= std::min(object.alpha(), 1.0);
        list.back().opaque = false;
    }
}

} // namespace

DisplayList flatten(DisplayObject& object, const Matrix& matrix, PixelRect clip)
{
    DisplayList list;
    // Starts with the content, not with addObject: the visibility, alpha, effects and matrix of
    // the root itself are not applied, and the caller's matrix takes the place of the last.
    addContent(list, object, {.matrix = matrix, .clip = clip, .targetPixels = static_cast<double>(clip.area())});
    return list;
}

} // namespace vel
