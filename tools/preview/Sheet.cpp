/*
 * Draws the symbols asked for into one pixel buffer and saves it as a PNG. The options are first
 * spread into cells, one for each tick or for each frame of the last symbol. Each cell then gets a
 * stage and a scene of its own and is rendered into its window of the shared buffer. The scene is
 * advanced and its fields are filled before the render, whereas the tint of tappable pixels is
 * blended into the result afterwards. One view matrix serves both the scene and the safe-area
 * marks, which keeps them aligned.
 */
#include "preview/Sheet.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Rectangle.h"
#include "runtime/render/Compositor.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace vel::preview {
namespace {

/// Where whatever is tapped or read lies; docs/stage.md.
constexpr Rect kSafeArea{24, 210, 1111, 540};
constexpr Colour kBackground = 0x3A2F66;
constexpr Colour kMark = 0x00FF00;
/// Pixels between the cells of a sheet.
constexpr int kGap = 4;
/// The longer side of a view that is shown alone, and of each cell of a sheet, whose rows are at most kSheetWidth.
constexpr int kAloneSide = 1280;
constexpr int kCellSide = 640;
constexpr int kSheetWidth = 2560;

/// One picture of the sheet.
struct Cell {
    int tick = 0;
    /// Of the last symbol; none leaves it as it was asked for.
    Frame frame;
    std::string caption;
};

std::vector<Cell> cellsOf(const Options& options)
{
    std::vector<Cell> cells;
    if (options.everyFrame) {
        // This instance only serves to learn the number of frames; a symbol that is no Clip gets a
        // single cell.
        const auto last = ClassRef::named(options.symbols.back().name).create<DisplayObject>();
        const auto* clip = dynamic_cast<Clip*>(last.get());
        for (int frame = 1; frame <= (clip ? clip->totalFrames() : 1); ++frame)
            cells.push_back({options.ticks.front(), frame, "frame " + std::to_string(frame)});
    } else {
        for (const int tick : options.ticks)
            cells.push_back({tick, {}, "tick " + std::to_string(tick)});
    }
    return cells;
}

/// A field that the art leaves empty shows its name.
void fillFields(DisplayObject& object, const Options& options)
{
    // A text from the options replaces that of every field, empty or not. The name is only a
    // fallback, which a clean picture does without.
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        if (options.text)
            field->setText(*options.text);
        else if (field->getText().empty() && !options.clean)
            field->setText(field->name());
    } else if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children())
            fillFields(*child, options);
    }
}

Ref<Container> sceneOf(const Options& options, const Cell& cell)
{
    Ref<Container> scene = make<Container>();
    for (const Options::Symbol& symbol : options.symbols) {
        const auto object = ClassRef::named(symbol.name).create<DisplayObject>();
        // Compares addresses, not names: if the last symbol is listed twice, only its last entry
        // takes the cell's frame. Cells made for ticks have an empty frame, so there each symbol
        // keeps its own.
        const Frame frame = cell.frame && &symbol == &options.symbols.back() ? cell.frame : symbol.frame;
        if (auto* clip = dynamic_cast<Clip*>(object.get()); clip && frame)
            clip->gotoAndStop(frame);
        scene->addChild(object);
    }
    // Runs once all symbols are in place, so that they advance together; the fields are filled
    // afterwards, in the state that will be drawn.
    for (int tick = 0; tick < cell.tick; ++tick)
        Clip::advanceAll();
    fillFields(*scene, options);
    return scene;
}

void markSafeArea(Stage& stage, const Matrix& view)
{
    constexpr int kDash = 6;
    constexpr int kStep = 14;
    const PixelRect area = PixelRect::nearest(view.apply(kSafeArea));
    const auto dash = [&](PixelRect where) { stage.addChild(make<Rectangle>(where.rect(), kMark)); };
    // A dash that would run past the end is left out: over a width of 30, dashes start at 0 and
    // 14, but not at 28, since 28 + 6 exceeds 30.
    for (int x = area.x; x + kDash <= area.right(); x += kStep) {
        dash({x, area.y, kDash, 1});
        dash({x, area.bottom(), kDash, 1});
    }
    for (int y = area.y; y + kDash <= area.bottom(); y += kStep) {
        dash({area.x, y, 1, kDash});
        dash({area.right(), y, 1, kDash});
    }
}

void addCaption(Stage& stage, const std::string& text)
{
    const auto caption = make<TextField>();
    caption->setDefaultTextFormat({.colour = kMark});
    caption->setAutoSize(AutoSize::Left);
    caption->setText(text);
    // The box is measured after the text is set, so that it fits, and added before the caption, so
    // that it lies behind it.
    stage.addChild(make<Rectangle>(caption->bounds(), 0x000000U));
    stage.addChild(caption);
}

/// A symbol that covers the whole stage is a backdrop: of that, only the named children and buttons are tinted.
bool takesTap(const Container& scene, Point point)
{
    return std::ranges::any_of(scene.children(), [&](const auto& symbol) {
        const DisplayObject::Hit hit = symbol->pick(symbol->globalToLocal(point));
        // Covering is judged by the safe area alone: the intersection equals it only if the bounds
        // contain all of it.
        const bool isBackdrop = symbol->bounds().intersected(kSafeArea) == kSafeArea;
        return hit.touched && !(isBackdrop && hit.target == symbol.get());
    });
}

void tintHits(const Container& scene, const Canvas& canvas)
{
    for (int y = 0; y < canvas.height; ++y) {
        // The stride counts bytes but the pointer moves by pixels of four bytes, hence the
        // division.
        std::uint32_t* const row = canvas.pixels + static_cast<std::ptrdiff_t>(y) * (canvas.stride / 4);
        // Halving before adding keeps a channel from carrying into the next: 0xFF with the mark's
        // 0xFF gives 0x7F + 0x7F = 0xFE. The mask drops the bit that the shift brings in from the
        // channel above.
        for (int x = 0; x < canvas.width; ++x) {
            // Half of each channel, and half of the mark's.
            if (takesTap(scene, {x + 0.5, y + 0.5}))
                row[x] = (row[x] >> 1 & 0x7F7F7F) + (kMark >> 1 & 0x7F7F7F);
        }
    }
}

} // namespace

void writeSheet(const Options& options)
{
    const std::vector<Cell> cells = cellsOf(options);
    const auto count = static_cast<int>(cells.size());
    // As near to a square as the count allows: 5 cells give 3 columns and (5 + 2) / 3 = 2 rows.
    // There must be at least one cell, as columns is a divisor below.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    // With 3 columns the sheet would allow 853, so the cell's limit of 640 holds; with 5 it allows
    // only 512.
    const double longestSide = count == 1 ? kAloneSide : std::min(kCellSide, kSheetWidth / columns);
    // Scaling by the longer side keeps the proportions: a view of 320 by 240 shown alone gets a
    // scale of 4 and becomes 1280 by 960.
    const double scale = longestSide / std::max(options.view.width, options.view.height);
    const Matrix view = Matrix::scaling({scale, scale}) * Matrix::translation({-options.view.x, -options.view.y});
    const PixelRect size = PixelRect::around(view.apply(options.view));

    // The last column has no gap after it: two cells 640 wide take 2 * 644 - 4 = 1284 pixels.
    const int width = columns * (size.width + kGap) - kGap;
    const int height = rows * (size.height + kGap) - kGap;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Compositor compositor;
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[static_cast<std::size_t>(i)];
        const auto stage = make<Stage>();
        stage->setSize({size.rect().width, size.rect().height});
        stage->addChild(make<Rectangle>(size.rect(), kBackground));
        const Ref<Container> scene = sceneOf(options, cell);
        scene->setMatrix(view);
        stage->addChild(scene);
        if (!options.clean)
            markSafeArea(*stage, view);
        if (count > 1 && !options.clean)
            addCaption(*stage, cell.caption);

        // Index of the cell's first pixel: with 3 columns, cell 4 lies in row 4 / 3 = 1 and column
        // 4 % 3 = 1, both counted from 0.
        const int corner = i / columns * (size.height + kGap) * width + i % columns * (size.width + kGap);
        // The stride is that of the whole sheet, so each row of the cell skips over its
        // neighbours.
        const Canvas canvas{pixels.data() + corner, size.width, size.height, width * 4};
        compositor.render(*stage, canvas);
        if (options.hits)
            tintHits(*scene, canvas);
        Object::freeReleased();
    }
    savePng({pixels.data(), width, height, width * 4}, options.output);
}

} // namespace vel::preview
