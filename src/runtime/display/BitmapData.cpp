/*
 * Keeps a drawable picture as an immutable Pixels object that covers only the box drawn so far,
 * with null standing for full transparency. Drawing an object and copying from another bitmap both
 * prepare a separate Surface and pass it to add(), which merges it with the old pixels into a new
 * Pixels. Callers speak in design units, and inPixels() converts to the denser pixel grid on the
 * way in. getPixels() averages back to one value for each unit.
 */
#include "runtime/display/BitmapData.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Pen.h"

#include <algorithm>

namespace vel {
namespace {

const ClassRegistration<BitmapData> registration("BitmapData");

/// Pixels for each unit, along each axis.
constexpr int kDensity = 2;
// A bitmap of 10 by 5 units thus covers 20 by 10 pixels.
constexpr Matrix kToPixels{.a = kDensity, .d = kDensity};

PixelRect inPixels(const Rect& area) { return PixelRect::nearest(kToPixels.apply(area)); }

Rect wholeOf(const BitmapData& data) { return {0, 0, 1.0 * data.width(), 1.0 * data.height()}; }

std::uint32_t averageOfUnit(const Surface& image, int x, int y)
{
    constexpr std::uint32_t kCount = kDensity * kDensity;
    std::uint32_t average = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Starting at half the count makes the division round to the nearest. Channel values 255,
        // 255, 0 and 0 give (2 + 510) / 4 = 128.
        std::uint32_t sum = kCount / 2;
        for (int i = 0; i < kDensity * kDensity; ++i)
            sum += image.at(x * kDensity + i % kDensity, y * kDensity + i / kDensity) >> shift & 0xFF;
        average |= sum / kCount << shift;
    }
    return average;
}

} // namespace

/// Never changed: drawing makes new ones, which is how the compositor notices.
class BitmapData::Pixels : public Artwork {
public:
    explicit Pixels(Surface image) : image_(std::move(image)) {}

    const Surface& image() const { return image_; }
    // Goes back from pixels to design units, and covers only what is kept, not the whole bitmap.
    Rect area() const override { return kToPixels.inverted().apply(image_.box().rect()); }
    Surface render(Point scale) const override { return image_.stretched(boxAt(scale)); }

protected:
    bool fillsWholePixels() const override { return true; }

private:
    Surface image_;
};

BitmapData::BitmapData(int width, int height, std::optional<Colour> fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0))
{
    // Nothing is allocated for a transparent or empty bitmap. Negative sizes have become 0 by now.
    if (!fill || wholeOf(*this).empty())
        return;
    const Surface image(inPixels(wholeOf(*this)));
    std::ranges::fill(image.pixels(), 0xFF000000 | *fill);
    pixels_ = std::make_shared<Pixels>(image);
}

Ref<BitmapData> BitmapData::of(ClassRef pictureClass, std::optional<Colour> fill)
{
    // An instance that is bitmap data already is given as it is, and fill is not applied to it.
    if (pictureClass.extends(classOf<BitmapData>()))
        return pictureClass.create<BitmapData>();
    return of(*pictureClass.create<DisplayObject>(), fill);
}

Ref<BitmapData> BitmapData::of(DisplayObject& object, std::optional<Colour> fill)
{
    Ref<BitmapData> data = make<BitmapData>(static_cast<int>(object.width()), static_cast<int>(object.height()), fill);
    data->draw(object);
    return data;
}

void BitmapData::draw(DisplayObject& object)
{
    DisplayList list = flatten(object, kToPixels, inPixels(wholeOf(*this)));
    // The surface is only as large as the items' boxes together, so a small object on a large
    // bitmap takes little memory.
    PixelRect box;
    for (const DisplayItem& item : list)
        box = box.united(item.box);
    if (box.empty())
        return;
    const Surface image(box);
    Painter().paint(list, image, {box});
    add(image);
}

void BitmapData::add(const Surface& image)
{
    // Unites the used part of the new image with the box already kept, so no earlier pixels are
    // lost.
    const PixelRect box = image.usedBox().united(pixels_ ? pixels_->image().box() : PixelRect{});
    if (box.empty())
        return;
    // With nothing to merge and nothing to trim, the image is taken over without another copy.
    if (!pixels_ && box == image.box()) {
        pixels_ = std::make_shared<Pixels>(image);
        return;
    }
    // The old pixels may still be held through artwork(), so the new image is painted over a
    // cropped copy instead.
    const Surface both = pixels_ ? pixels_->image().cropped(box) : Surface(box);
    Pen(both).paint(image);
    pixels_ = std::make_shared<Pixels>(both);
}

void BitmapData::copyPixels(const BitmapData& source, Rect area, Point destination)
{
    // An area at (10, 10) copied to (2, 3) moves by (-8, -7). It is clipped to the source before
    // the move and to this bitmap after it.
    const Matrix move = Matrix::translation(destination - Point{area.x, area.y});
    const PixelRect box = inPixels(move.apply(area.intersected(wholeOf(source))).intersected(wholeOf(*this)));
    if (box.empty())
        return;
    // Stays transparent when the source has no pixels, and the copy then clears the box.
    const Surface copied(box);
    if (source.pixels_) {
        // Moving an empty rectangle at the origin gives the shift in whole pixels: (-8, -7) units
        // become (-16, -14).
        const PixelRect offset = inPixels(move.apply(Rect{}));
        const Pen pen(copied);
        cairo_translate(pen, offset.x, offset.y);
        pen.paint(source.pixels_->image());
    }
    // The old pixels under the box are cleared first, because add() paints over them and they
    // would show through transparent parts of the copy. The source was read before this, so a
    // bitmap can copy from itself.
    if (pixels_) {
        const Surface rest = pixels_->image().cropped(pixels_->image().box());
        const Pen eraser(rest);
        cairo_set_operator(eraser, CAIRO_OPERATOR_CLEAR);
        eraser.addRectangle(box.rect());
        cairo_fill(eraser);
        pixels_ = std::make_shared<Pixels>(rest);
    }
    add(copied);
}

Bytes BitmapData::getPixels(Rect area) const
{
    const PixelRect units = PixelRect::nearest(area.intersected(wholeOf(*this)));
    const PixelRect box = inPixels(units.rect());
    // Cropping to the full box makes every requested pixel readable, even where nothing has been
    // drawn. An area of 3 by 2 units always gives 24 bytes.
    const Surface image = pixels_ ? pixels_->image().cropped(box) : Surface(box);
    Bytes bytes;
    for (int y = units.y; y < units.bottom(); ++y) {
        for (int x = units.x; x < units.right(); ++x) {
            for (const std::uint8_t channel : straightChannels(averageOfUnit(image, x, y)))
                bytes.push_back(channel);
        }
    }
    return bytes;
}

// Drops only this bitmap's hold: an artwork handed out earlier lives on with its holder. The size
// stays, and drawing can start again.
void BitmapData::dispose() { pixels_ = nullptr; }

std::shared_ptr<const Artwork> BitmapData::artwork() const { return pixels_; }

std::size_t BitmapData::byteCount() const { return pixels_ ? pixels_->image().byteCount() : 0; }

} // namespace vel
