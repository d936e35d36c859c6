#include "runtime/render/Compositor.h"

#include "runtime/art/Picture.h"
#include "runtime/render/Painter.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vel {
namespace {

/// Room for a backdrop, what stands before it with all its poses, and a pop-up.
std::size_t budgetFor(const Surface& window)
{
    constexpr std::size_t kLeast = std::size_t{24} << 20;
    constexpr std::size_t kWindows = 4;
    return std::max(kLeast, kWindows * window.byteCount());
}

/// Left to itself, glibc comes to serve even whole pictures from its heaps, one for each thread, and never gives them
/// back: that doubles the memory of a cut-scene.
void keepPicturesOffTheHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

} // namespace

struct Compositor::Shown {
    Painter painter;
    DisplayList list;
    /// The canvas that shows the list, if one does.
    std::optional<Canvas> canvas;
};

Compositor::Compositor() : shown_(std::make_unique<Shown>()) { keepPicturesOffTheHeap(); }

Compositor::~Compositor() = default;

std::vector<PixelRect> Compositor::render(Stage& stage, const Canvas& canvas)
{
    const PixelRect whole{0, 0, canvas.width, canvas.height};
    if (whole.empty())
        return {};
    const Matrix stretch = Matrix::scaling({canvas.width / stage.size().x, canvas.height / stage.size().y});
    DisplayList list = flatten(stage, stretch, whole);
    shown_->painter.tighten(list);
    list.insert(list.begin(), {.look = Fill{{whole.rect(), {}}, 0x000000}, .box = whole, .opaque = true});

    std::vector<PixelRect> changed = shown_->canvas == canvas ? differences(shown_->list, list) : std::vector{whole};
    shown_->list = std::move(list);
    if (!changed.empty()) {
        // Should painting fail half way, the next call starts afresh.
        invalidate();
        const Surface target(canvas);
        shown_->painter.paint(shown_->list, target, changed, budgetFor(target));
        shown_->canvas = canvas;
    }
    return changed;
}

void Compositor::invalidate() { shown_->canvas.reset(); }

int Compositor::decodedPictures() { return Drawing::Picture::decodeCount(); }

} // namespace vel
