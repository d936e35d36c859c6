/*
 * Works out an artwork's pixel box. One that fills whole pixels takes its size from its extent
 * alone, so a width of 20.3 gives 21 wherever it stands.
 */
#include "runtime/render/Artwork.h"

namespace vel {

PixelRect Artwork::boxAt(Point scale) const
{
    const Rect exact = Matrix::scaling(scale).apply(area());
    if (!fillsWholePixels())
        return PixelRect::around(exact);
    const PixelRect corner = PixelRect::nearest(exact);
    return PixelRect::around({0, 0, exact.width, exact.height}).moved(corner.x, corner.y);
}

} // namespace vel
