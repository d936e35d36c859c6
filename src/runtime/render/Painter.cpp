/*
 * Paints display lists region by region, leaving out what is hidden. paint first gathers the
 * sprites that show in any region, has their scaled copies prepared together, and only then draws;
 * nested layers are painted by the same path into a picture of their own, which is then laid on
 * the target. Gathering and drawing both rely on visibleIn and neededOf, so that drawing finds the
 * copies it asks for. tighten works on a list with the copies that are already there, and improves
 * the boxes and solid parts that visibleIn goes by.
 */
#include "runtime/render/Painter.h"

#include "runtime/render/Effects.h"
#include "runtime/render/Pen.h"
#include "runtime/render/Turning.h"

#include <algorithm>
#include <iterator>

namespace vel {
namespace {

/// An item, and the parts of a region where something above it does not hide it.
struct Visible {
    DisplayItem* item = nullptr;
    std::vector<PixelRect> parts;
};

/// Bottom to top.
std::vector<Visible> visibleIn(DisplayList& list, PixelRect region)
{
    std::vector<Visible> visible;
    std::vector<PixelRect> covered;
    // From the top down, so that all that may hide an item is known before the item is reached.
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        std::vector<PixelRect> parts{item->box.intersected(region)};
        for (const PixelRect& cover : covered) {
            std::vector<PixelRect> left;
            for (const PixelRect& part : parts)
                std::ranges::copy(part.without(cover), std::back_inserter(left));
            parts = std::move(left);
        }
        // With nothing above it, an item outside the region still holds its one empty rectangle;
        // cut by a cover, the vector itself is empty.
        if (parts.empty() || parts.front().empty())
            continue;
        // Only covers inside the region matter. An item that is itself hidden adds none, since
        // what hides it already covers as much.
        const PixelRect hides = item->opaque ? item->box : item->solid.intersected(item->box);
        if (const PixelRect cover = hides.intersected(region); !cover.empty())
            covered.push_back(cover);
        visible.push_back({&*item, std::move(parts)});
    }
    std::ranges::reverse(visible);
    return visible;
}

bool isKept(const Layer& layer) { return layer.cached || layer.glow; }

/// How much of a layer must be put together to show that region of it.
PixelRect neededOf(const DisplayItem& layer, PixelRect region)
{
    // A picture that is kept must serve other regions later, so it is made whole. A halo also
    // depends on pixels outside the region.
    return isKept(std::get<Layer>(layer.look)) ? layer.box : layer.box.intersected(region);
}

void collectSprites(DisplayList& list, PixelRect region, std::vector<const Sprite*>& sprites)
{
    for (const auto& [item, parts] : visibleIn(list, region)) {
        // A layer whose picture is kept is painted from that picture, so the sprites inside it
        // need no copies.
        if (const auto* sprite = std::get_if<Sprite>(&item->look))
            sprites.push_back(sprite);
        else if (std::holds_alternative<Layer>(item->look) && !item->kept)
            collectSprites(item->children, neededOf(*item, region), sprites);
    }
}

void clipTo(const Pen& pen, const std::vector<PixelRect>& parts)
{
    // All parts go into one path before the clip. Clipping to them one after another would leave
    // only what they have in common, which is nothing for separate parts.
    for (const PixelRect& part : parts)
        pen.addRectangle(part.rect());
    cairo_clip(pen);
}

void clipTo(const Pen& pen, const Quad& quad)
{
    // The matrix shapes only the path. Cairo does not save the path with the state, so it survives
    // the restore, while the drawing that follows keeps the old coordinates.
    cairo_save(pen);
    pen.transform(quad.matrix);
    pen.addRectangle(quad.rect);
    cairo_restore(pen);
    cairo_clip(pen);
}

} // namespace

void Painter::paint(DisplayList& list, const Surface& target, const std::vector<PixelRect>& regions,
                    std::size_t byteBudget)
{
    // These point into the list, which must therefore not gain or lose items until prepare has
    // returned.
    std::vector<const Sprite*> sprites;
    for (const PixelRect& region : regions)
        collectSprites(list, region, sprites);
    // Called once for all regions, since each call starts a new round, by which the copies' ages
    // are counted.
    copies_.prepare(sprites, byteBudget);
    for (const PixelRect& region : regions)
        paintRegion(list, target, region);
}

void Painter::tighten(DisplayList& list) const
{
    for (DisplayItem& item : list) {
        tighten(item.children);
        const auto* sprite = std::get_if<Sprite>(&item.look);
        if (!sprite)
            continue;
        // The kept turn is cropped to its used pixels and lies without its whole shift, which is
        // added here. The box can only shrink, so calling this again does no harm.
        if (const Surface* turned = ScaledCopies::isTurned(*sprite) ? copies_.turnedOf(*sprite) : nullptr) {
            const Point shift = ScaledCopies::wholeShift(*sprite);
            item.box = item.box.intersected(turned->box().moved(static_cast<int>(shift.x), static_cast<int>(shift.y)));
        }
        // A translucent sprite hides nothing, and an opaque one already hides its whole box.
        if (item.alpha >= 1 && !item.opaque)
            item.solid = copies_.solidOf(*sprite).intersected(item.box);
    }
}

void Painter::paintRegion(DisplayList& list, const Surface& target, PixelRect region)
{
    for (const auto& [item, parts] : visibleIn(list, region))
        paintItem(*item, target, region, parts);
}

void Painter::paintItem(DisplayItem& item, const Surface& target, PixelRect region, const std::vector<PixelRect>& parts)
{
    if (const auto* sprite = std::get_if<Sprite>(&item.look)) {
        // Where every pixel of the sprite is opaque, laying it over what is there is copying it, and copying does
        // not read the target: half the time, for what the backdrop repaints under all that moves. A part that is
        // only partly opaque is laid whole: cut in five, it took longer in the projection booth.
        const PixelRect hides = item.opaque ? item.box : item.solid;
        std::vector<PixelRect> copied;
        std::vector<PixelRect> laid;
        // A part goes among the copied only if it lies wholly within the solid area; one that
        // sticks out by a single pixel is laid.
        for (const PixelRect& part : parts)
            (item.alpha >= 1 && hides.contains(part) ? copied : laid).push_back(part);
        if (!copied.empty())
            paintSprite(*sprite, item.alpha, target, copied, CAIRO_OPERATOR_SOURCE);
        if (!laid.empty())
            paintSprite(*sprite, item.alpha, target, laid, CAIRO_OPERATOR_OVER);
        return;
    }

    const Pen pen(target);
    clipTo(pen, parts);
    if (const auto* fill = std::get_if<Fill>(&item.look)) {
        pen.transform(fill->quad.matrix);
        pen.addRectangle(fill->quad.rect);
        pen.setColour(fill->colour, item.alpha);
        cairo_fill(pen);
    } else {
        // Narrows the clip to the parts further, for a container whose own rectangle is turned.
        if (const auto& clip = std::get<Layer>(item.look).clip)
            clipTo(pen, *clip);
        pen.paint(pictureOf(item, region), item.alpha);
    }
}

void Painter::paintSprite(const Sprite& sprite, double alpha, const Surface& target,
                          const std::vector<PixelRect>& parts, cairo_operator_t mode)
{
    const Pen pen(target);
    clipTo(pen, parts);
    cairo_set_operator(pen, mode);
    // Three ways: an unturned copy is drawn through its placement, a kept turn is only moved by
    // whole pixels, and any other turn is computed anew from the scaled copy.
    if (!ScaledCopies::isTurned(sprite)) {
        pen.transform(sprite.placement);
        pen.paint(copies_.of(sprite), alpha);
    } else if (const Surface* turned = copies_.turnedOf(sprite)) {
        pen.transform(Matrix::translation(ScaledCopies::wholeShift(sprite)));
        pen.paint(*turned, alpha);
    } else {
        // paintTurned is given the target rather than the pen, so the pen's clip does not bind it
        // and each part is passed on its own.
        for (const PixelRect& part : parts)
            paintTurned(copies_.of(sprite), sprite.placement, alpha, target, part);
    }
}

Surface Painter::pictureOf(DisplayItem& layer, PixelRect region)
{
    if (layer.kept)
        return layer.kept;
    const Layer& effects = std::get<Layer>(layer.look);
    Surface picture(neededOf(layer, region));
    // The picture has the layer's place in target coordinates, so the children paint into it with
    // their boxes unchanged.
    paintRegion(layer.children, picture, picture.box());
    // The glow comes before the colour transform, so the halo is transformed along with the shape.
    if (effects.glow)
        applyGlow(picture, *effects.glow);
    if (effects.colourTransform)
        applyColourTransform(picture, *effects.colourTransform);
    // Stored in the item, and so of use for as long as the list holds that item.
    if (isKept(effects))
        layer.kept = picture;
    return picture;
}

} // namespace vel
