#include "importer/Rasteriser.h"

#include "runtime/core/Error.h"
#include "runtime/render/Pen.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

namespace vel::importer {
namespace {

/// Part of every digest: change it whenever this file would paint a job differently.
constexpr std::string_view kRecipe = "3";

constexpr float kQuality = 90;
/// This keeps 136 levels of alpha: steps too fine to see, and few enough that the decoder holds one byte a pixel for
/// them rather than four, which for a full-screen panel is 20 MiB less while it is decoded.
constexpr int kAlphaQuality = 85;
/// Of 0 to 6. More makes the files a little smaller, and the first build longer.
constexpr int kEffort = 2;
/// A larger picture is painted at a lower scale.
constexpr double kMostPixels = 6e6;
constexpr double kLongestSide = 12'000;
/// Pixels along the side of a hit mask's cell.
constexpr int kCell = 4;
/// Fainter pixels, such as a halo's, take no taps.
constexpr std::uint32_t kSolidAlpha = 48;
constexpr std::uint32_t kOpaqueAlpha = 250;

/// A drawing, seen through a window of pixels.
class Document {
public:
    Document(const std::string& content, PixelRect window, double scale)
        : viewport_{1.0 * window.x, 1.0 * window.y, 1.0 * window.width, 1.0 * window.height}
    {
        using std::to_string;
        const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" + to_string(window.x / scale) +
                                 " " + to_string(window.y / scale) + " " + to_string(window.width / scale) + " " +
                                 to_string(window.height / scale) + R"(" preserveAspectRatio="none">)" + content +
                                 "</svg>";
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error);
    }

    /// Of all the shapes, inside the window or not, but without what filters add.
    Rect ink() const
    {
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport_, &ink, nullptr, &error);
        check(error);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    Surface paint() const
    {
        // librsvg misplaces its own layers on a surface that does not begin at the origin.
        Surface image(PixelRect::nearest({viewport_.x, viewport_.y, viewport_.width, viewport_.height}));
        const Surface atOrigin(
            Canvas{image.pixels().data(), image.box().width, image.box().height, image.box().width * 4});
        const RsvgRectangle whole{0, 0, viewport_.width, viewport_.height};
        GError* error = nullptr;
        rsvg_handle_render_document(handle_.get(), Pen(atOrigin), &whole, &error);
        check(error);
        return image;
    }

private:
    static void check(GError* error)
    {
        if (!error)
            return;
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw Error(owned->message);
    }

    RsvgRectangle viewport_;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle_{nullptr, g_object_unref};
};

PixelRect inPixels(const Rect& area, double scale)
{
    return PixelRect::around(Matrix::scaling({scale, scale}).apply(area));
}

Rect inUnits(PixelRect box, double scale) { return Matrix::scaling({1 / scale, 1 / scale}).apply(box.rect()); }

double affordableScale(const Rect& area, double most)
{
    return std::min(std::sqrt(most / (area.width * area.height)), kLongestSide / std::max(area.width, area.height));
}

/// Where the shapes lie. Clips do not count in that, so a rough painting settles it for what seems very large.
Rect extentOf(const PictureJob& job)
{
    constexpr double kLargePixels = 6e6;
    constexpr double kRoughPixels = 5e5;
    Rect extent = Document(job.svg, {0, 0, 1, 1}, 1).ink();
    if (job.limit)
        extent = extent.intersected(*job.limit);
    if (extent.empty() || affordableScale(extent, kLargePixels) >= job.scale)
        return extent;
    const double rough = affordableScale(extent, kRoughPixels);
    return extent.intersected(
        inUnits(Document(job.svg, inPixels(extent, rough), rough).paint().usedBox().grown(2), rough));
}

/// Trimmed; none when nothing shows.
Surface paintAll(const PictureJob& job, const Rect& extent, double scale)
{
    // Filters also look at what lies just beyond the limit.
    constexpr int kBeyondLimit = 16;
    constexpr int kWidestMargin = 768;
    // A filter spreads a drawing by an unknown amount: the margin grows until the drawing stays clear of its edge.
    for (int margin = 48;; margin *= 4) {
        const PixelRect roomy = inPixels(extent, scale).grown(margin);
        const PixelRect wanted = job.limit ? roomy.intersected(inPixels(*job.limit, scale)) : roomy;
        const Surface image = Document(job.svg, roomy.intersected(wanted.grown(kBeyondLimit)), scale).paint();
        const PixelRect used = image.usedBox().intersected(wanted);
        if (used.empty() || roomy.grown(-1).contains(used) || margin >= kWidestMargin) {
            const Surface part = image.cropped(used);
            return part.usedBox() == used ? part : part.cropped(part.usedBox());
        }
    }
}

HitMask maskOf(const Surface& image)
{
    const PixelRect box = image.box();
    HitMask mask{.columns = (box.width + kCell - 1) / kCell, .rows = (box.height + kCell - 1) / kCell};
    std::vector<bool> cells(static_cast<std::size_t>(mask.columns) * static_cast<std::size_t>(mask.rows));
    for (int y = 0; y < box.height; ++y) {
        const int rowStart = y * mask.rows / box.height * mask.columns;
        const std::uint32_t* const row = &image.at(box.x, box.y + y);
        for (int x = 0; x < box.width; ++x) {
            const int cell = rowStart + x * mask.columns / box.width;
            if (alphaOf(row[x]) >= kSolidAlpha)
                cells[static_cast<std::size_t>(cell)] = true;
        }
    }
    for (std::uint32_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell] != (mask.edges.size() % 2 == 1))
            mask.edges.push_back(cell);
    }
    return mask;
}

/// Spoils the image.
std::string encode(const Surface& image, bool opaque)
{
    for (std::uint32_t& pixel : image.pixels()) {
        if (alphaOf(pixel) == 0 || alphaOf(pixel) == 255)
            continue;
        const auto [alpha, red, green, blue] = straightChannels(pixel);
        pixel = (opaque ? 255U : alpha) << 24 | static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
    }
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) || !WebPPictureInit(&picture))
        throw Error("the WebP library does not match its headers");
    config.method = kEffort;
    config.alpha_quality = kAlphaQuality;
    std::string file;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.box().width;
    picture.height = image.box().height;
    picture.argb = image.pixels().data();
    picture.custom_ptr = &file;
    picture.writer = [](const std::uint8_t* bytes, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(bytes), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded)
        throw Error("the picture cannot be stored as WebP (error " + std::to_string(picture.error_code) + ")");
    return file;
}

} // namespace

std::string PictureJob::digest() const
{
    const Rect bounds = limit.value_or(Rect{});
    std::string all = std::string(kRecipe) + (hitArea ? " hit" : " picture");
    for (const double value : {scale, bounds.x, bounds.y, bounds.width, bounds.height})
        all += " " + std::to_string(value);
    all += svg;
    const std::unique_ptr<char, void (*)(gpointer)> sum(g_compute_checksum_for_string(G_CHECKSUM_MD5, all.c_str(), -1),
                                                        g_free);
    return sum.get();
}

void rasterise(const PictureJob& job, const ArtFolder& output)
{
    PictureShape shape;
    std::string webp;
    if (const Rect extent = extentOf(job); !extent.empty()) {
        const double scale = std::min(job.scale, affordableScale(extent, kMostPixels));
        if (const Surface image = paintAll(job, extent, scale)) {
            shape = {.area = inUnits(image.box(), scale), .mask = maskOf(image)};
            if (!job.hitArea) {
                shape.pixelCount = image.box().area();
                shape.opaque =
                    std::ranges::all_of(image.pixels(), [](auto pixel) { return alphaOf(pixel) >= kOpaqueAlpha; });
                webp = encode(image, shape.opaque);
            }
        }
    }
    output.writePicture(job.digest(), shape, webp);
}

} // namespace vel::importer
