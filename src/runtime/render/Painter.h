#pragma once

#include "runtime/render/ScaledCopies.h"

namespace vel {

/// Paints display lists. What lies under something opaque is neither decoded nor painted, nor what lies under the
/// solid middle of a large picture or of a kept turn.
class Painter {
public:
    /// Paints the list over those regions of the target, keeping about `byteBudget` of scaled copies for next time.
    void paint(DisplayList& list, const Surface& target, const std::vector<PixelRect>& regions,
               std::size_t byteBudget = 0);
    /// Narrows the box of each turned sprite whose turn is kept to the pixels of that turn. A turning wheel's box then
    /// stays the size of the wheel instead of growing by half again at each diagonal, and less is painted anew. Marks
    /// too where each sprite is known to hide what lies beneath it.
    void tighten(DisplayList& list) const;

private:
    void paintRegion(DisplayList& list, const Surface& target, PixelRect region);
    /// Paints the item where it shows in `region`: over `parts`.
    void paintItem(DisplayItem& item, const Surface& target, PixelRect region, const std::vector<PixelRect>& parts);
    void paintSprite(const Sprite& sprite, double alpha, const Surface& target, const std::vector<PixelRect>& parts,
                     cairo_operator_t mode);
    Surface pictureOf(DisplayItem& layer, PixelRect region);

    ScaledCopies copies_;
};

} // namespace vel
