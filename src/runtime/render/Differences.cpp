/*
 * Compares two display lists and returns the areas to repaint. `compare` and `compareLayers` call
 * each other down the tree, adding boxes to one shared list, which `differences` then merges until
 * none overlap.
 */
#include "runtime/render/DisplayList.h"

#include <algorithm>

namespace vel {
namespace {

using Rects = std::vector<PixelRect>;

/// Equal, but for what a layer holds.
bool corresponds(const DisplayItem& a, const DisplayItem& b)
{
    // Sprites compare their artwork by address, which suffices because an artwork never changes.
    return a.box == b.box && a.alpha == b.alpha && a.look == b.look;
}

void compare(const DisplayList& before, DisplayList& after, Rects& changed);

void compareLayers(const DisplayItem& before, DisplayItem& after, Rects& changed)
{
    const std::size_t count = changed.size();
    compare(before.children, after.children, changed);
    // An unchanged count means that nothing inside differs, so the kept picture is still good.
    // Otherwise a glow can spread a child's change beyond that child's box, and the whole layer is
    // repainted.
    if (changed.size() == count)
        after.kept = before.kept;
    else if (std::get<Layer>(after.look).glow)
        changed.push_back(after.box);
}

/// Pairs off the items that both lists hold in the same order; all others have changed.
void compare(const DisplayList& before, DisplayList& after, Rects& changed)
{
    auto next = before.begin();
    for (DisplayItem& item : after) {
        const auto match = std::find_if(next, before.end(), [&](const auto& old) { return corresponds(old, item); });
        if (match == before.end()) {
            changed.push_back(item.box);
            continue;
        }
        // Old items skipped on the way to the match are gone or reordered. From A B C to A C B,
        // B's box is added here and again when the new B finds no match.
        for (; next != match; ++next)
            changed.push_back(next->box);
        ++next;
        if (std::holds_alternative<Layer>(item.look))
            compareLayers(*match, item, changed);
    }
    for (; next != before.end(); ++next)
        changed.push_back(next->box);
}

} // namespace

std::vector<PixelRect> differences(const DisplayList& before, DisplayList& after)
{
    Rects changed;
    compare(before, after, changed);

    Rects apart;
    for (PixelRect rect : changed) {
        const auto overlaps = [&](const PixelRect& other) { return !rect.intersected(other).empty(); };
        // The search restarts after each union, because the grown rectangle may reach others: with
        // 0 to 10 and 20 to 30 kept, 5 to 25 grows to 0 to 25, then to 0 to 30.
        for (auto other = std::ranges::find_if(apart, overlaps); other != apart.end();
             other = std::ranges::find_if(apart, overlaps)) {
            rect = rect.united(*other);
            apart.erase(other);
        }
        apart.push_back(rect);
    }
    return apart;
}

} // namespace vel
