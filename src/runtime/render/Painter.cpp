#include "runtime/render/Painter.h"

#include "runtime/render/Effects.h"
#include "runtime/render/Pen.h"
#include "runtime/render/Turning.h"

#include <algorithm>

namespace vel {
namespace {

/// Bottom to top.
std::vector<DisplayItem*> visibleIn(DisplayList& list, PixelRect region)
{
    std::vector<DisplayItem*> visible;
    std::vector<PixelRect> covered;
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        const PixelRect part = item->box.intersected(region);
        if (part.empty() || std::ranges::any_of(covered, [&](const PixelRect& cover) { return cover.contains(part); }))
            continue;
        visible.push_back(&*item);
        if (item->opaque)
            covered.push_back(part);
    }
    std::ranges::reverse(visible);
    return visible;
}

bool isKept(const Layer& layer) { return layer.cached || layer.glow; }

/// How much of a layer must be put together to show that region of it.
PixelRect neededOf(const DisplayItem& layer, PixelRect region)
{
    return isKept(std::get<Layer>(layer.look)) ? layer.box : layer.box.intersected(region);
}

void collectSprites(DisplayList& list, PixelRect region, std::vector<const Sprite*>& sprites)
{
    for (DisplayItem* item : visibleIn(list, region)) {
        if (const auto* sprite = std::get_if<Sprite>(&item->look))
            sprites.push_back(sprite);
        else if (std::holds_alternative<Layer>(item->look) && !item->kept)
            collectSprites(item->children, neededOf(*item, region), sprites);
    }
}

void clipTo(const Pen& pen, const Quad& quad)
{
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
    std::vector<const Sprite*> sprites;
    for (const PixelRect& region : regions)
        collectSprites(list, region, sprites);
    copies_.prepare(sprites, byteBudget);
    for (const PixelRect& region : regions)
        paintRegion(list, target, region);
}

void Painter::tighten(DisplayList& list) const
{
    for (DisplayItem& item : list) {
        tighten(item.children);
        const auto* sprite = std::get_if<Sprite>(&item.look);
        if (!sprite || !ScaledCopies::isTurned(*sprite))
            continue;
        if (const Surface* turned = copies_.turnedOf(*sprite)) {
            const Point shift = ScaledCopies::wholeShift(*sprite);
            item.box = item.box.intersected(turned->box().moved(static_cast<int>(shift.x), static_cast<int>(shift.y)));
        }
    }
}

void Painter::paintRegion(DisplayList& list, const Surface& target, PixelRect region)
{
    for (DisplayItem* item : visibleIn(list, region))
        paintItem(*item, target, region);
}

void Painter::paintItem(DisplayItem& item, const Surface& target, PixelRect region)
{
    const PixelRect part = item.box.intersected(region);
    const Pen pen(target);
    clipTo(pen, {part.rect(), {}});
    const auto* sprite = std::get_if<Sprite>(&item.look);
    if (sprite && ScaledCopies::isTurned(*sprite)) {
        if (const Surface* turned = copies_.turnedOf(*sprite)) {
            pen.transform(Matrix::translation(ScaledCopies::wholeShift(*sprite)));
            pen.paint(*turned, item.alpha);
        } else {
            paintTurned(copies_.of(*sprite), sprite->placement, item.alpha, target, part);
        }
    } else if (sprite) {
        pen.transform(sprite->placement);
        pen.paint(copies_.of(*sprite), item.alpha);
    } else if (const auto* fill = std::get_if<Fill>(&item.look)) {
        pen.transform(fill->quad.matrix);
        pen.addRectangle(fill->quad.rect);
        pen.setColour(fill->colour, item.alpha);
        cairo_fill(pen);
    } else {
        if (const auto& clip = std::get<Layer>(item.look).clip)
            clipTo(pen, *clip);
        pen.paint(pictureOf(item, region), item.alpha);
    }
}

Surface Painter::pictureOf(DisplayItem& layer, PixelRect region)
{
    if (layer.kept)
        return layer.kept;
    const Layer& effects = std::get<Layer>(layer.look);
    Surface picture(neededOf(layer, region));
    paintRegion(layer.children, picture, picture.box());
    if (effects.glow)
        applyGlow(picture, *effects.glow);
    if (effects.colourTransform)
        applyColourTransform(picture, *effects.colourTransform);
    if (isKept(effects))
        layer.kept = picture;
    return picture;
}

} // namespace vel
