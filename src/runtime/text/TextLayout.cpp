/*
 * Sets the text of a TextBlock with Pango, shrinks it to its box, and draws it with Cairo. The
 * constructor lays the pieces out at full size, looks for a smaller shrink if they do not fit,
 * then gives each piece its position; the caret comes last, as it is measured from those
 * positions. Layouts are made at one base font size, and unitOf turns their measurements into the
 * field's units, so measuring and drawing must use the same block and shrink. A format that lacks
 * its font, size, colour or alignment makes value() throw.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/render/Pen.h"
#include "runtime/text/Fonts.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

namespace vel {
namespace {

/// Kept free at the left and the right of the text.
constexpr double kGutter = 2;
constexpr double kCaretWidth = 2;

using FontDescription = std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)>;

PangoContext* newContext(PangoDirection direction)
{
    PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Without hints, letters take the same room at every scale.
    cairo_font_options_t* const options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // Not the user's locale, which would choose other fonts on other machines.
    pango_context_set_language(context, pango_language_from_string("en"));
    // Layouts here turn automatic direction off, so this is what decides the direction of their
    // paragraphs.
    pango_context_set_base_dir(context, direction);
    return context;
}

PangoContext* contextFor(TextDirection direction)
{
    static PangoContext* const leftToRight = newContext(PANGO_DIRECTION_LTR);
    static PangoContext* const rightToLeft = newContext(PANGO_DIRECTION_RTL);
    return direction == TextDirection::RightToLeft ? rightToLeft : leftToRight;
}

/// Every text is set at this one size and scaled, since each size costs Pango a search through the installed fonts.
constexpr double kSetSize = 64;

/// From Pango's units to the field's.
double unitOf(const TextBlock& block, double shrink)
{
    // At size 16 and shrink 1 this is 16 / 64 / 1024, or 1/4096 of a field unit for each Pango
    // unit. Sizes below 1 count as 1, which also keeps callers from dividing by zero.
    return std::max(block.format.size.value(), 1.0) * shrink / kSetSize / PANGO_SCALE;
}

FontDescription describe(const TextBlock& block, const std::string& face)
{
    const Font& font = block.embedFonts ? fontFor(face) : deviceFont();
    FontDescription description(pango_font_description_new(), pango_font_description_free);
    const std::string families = std::string(font.families) + "," + std::string(kFallbackFamilies);
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(font.weight));
    pango_font_description_set_stretch(description.get(),
                                       font.condensed ? PANGO_STRETCH_CONDENSED : PANGO_STRETCH_NORMAL);
    return description;
}

/// The byte at which that character of the layout's text begins, or the nearest end.
int byteOf(PangoLayout* layout, int character)
{
    const char* const text = pango_layout_get_text(layout);
    // A span may begin before this piece or end after it. Characters 2 to 9, in a piece that
    // starts at character 6 and holds 5, arrive as -4 and 3, and -4 is raised to 0.
    const int within = std::clamp(character, 0, pango_layout_get_character_count(layout));
    return static_cast<int>(g_utf8_offset_to_pointer(text, within) - text);
}

void applySpans(PangoLayout* layout, const TextBlock& block, int firstCharacter)
{
    PangoAttrList* const attributes = pango_attr_list_new();
    for (const TextSpan& span : block.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(byteOf(layout, span.begin - firstCharacter));
            attribute->end_index = static_cast<guint>(byteOf(layout, span.end - firstCharacter));
            // Takes over the attribute, and overrides what earlier spans set for the same range,
            // so a later span wins.
            pango_attr_list_change(attributes, attribute);
        };
        if (span.format.font)
            add(pango_attr_font_desc_new(describe(block, *span.format.font).get()));
        // A span of size 24 in a text of size 16 becomes 96 * 1024 here, one and a half times the
        // set size. Shrink is left at 1 because it scales the finished layout, spans included.
        if (span.format.size)
            add(pango_attr_size_new_absolute(static_cast<int>(*span.format.size / unitOf(block, 1))));
        if (const auto colour = span.format.colour) {
            const auto channel = [&](int shift) { return static_cast<guint16>((*colour >> shift & 0xFF) * 0x101); };
            add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
        }
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

double marginOf(const TextBlock& block) { return kGutter + block.outlineWidth; }

bool wraps(const TextBlock& block) { return block.wordWrap && block.rows == 0; }

std::shared_ptr<PangoLayout> newLayout(const TextBlock& block, std::string_view text, double shrink)
{
    std::shared_ptr<PangoLayout> layout(pango_layout_new(contextFor(block.direction)), g_object_unref);
    const FontDescription font = describe(block, block.format.font.value());
    pango_font_description_set_absolute_size(font.get(), kSetSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), kAlignments.at(static_cast<std::size_t>(block.format.align.value())));
    if (wraps(block)) {
        // The font size stays put, so a smaller shrink shows up as a wider line: 96 free units at
        // size 16 are 393216 Pango units at shrink 1, and twice that at one half. The lower bound
        // matters for a box narrower than its margins, as Pango reads -1 as no wrapping at all.
        const double width = (block.size.x - 2 * marginOf(block)) / unitOf(block, shrink);
        pango_layout_set_width(layout.get(), static_cast<int>(std::clamp(width, 1.0, 1e9)));
    }
    return layout;
}

Rect scaled(const PangoRectangle& rect, double unit)
{
    return {rect.x * unit, rect.y * unit, rect.width * unit, rect.height * unit};
}

Rect logicalExtent(PangoLayout* layout, double unit)
{
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return scaled(logical, unit);
}

} // namespace

TextLayout::TextLayout(TextBlock block, std::optional<int> caret)
    : block_(std::move(block)), pieces_(piecesOf(block_, 1))
{
    if (!fits(pieces_, 1))
        shrinkToFit();
    placePieces();
    if (caret)
        caret_ = caretBefore(*caret);
}

// Without rows, the whole text is one piece and Pango breaks its lines. With 3 rows, "ab\ncd"
// gives "ab" from character 0 and "cd" from character 3; lines beyond the last row are dropped. An
// empty text still gives one piece, which caretBefore relies on.
std::vector<TextLayout::Piece> TextLayout::piecesOf(const TextBlock& block, double shrink)
{
    std::vector<Piece> pieces;
    const std::string_view text = block.text;
    for (std::size_t begin = 0; begin <= text.size() && std::ssize(pieces) < std::max(block.rows, 1);) {
        const std::size_t end = std::min(block.rows > 0 ? text.find_first_of("\r\n", begin) : text.size(), text.size());
        const auto first = static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(begin)));
        pieces.push_back({newLayout(block, text.substr(begin, end - begin), shrink), first});
        applySpans(pieces.back().layout.get(), block, first);
        begin = end + 1;
    }
    return pieces;
}

Point TextLayout::naturalSize(const TextBlock& block)
{
    Point largest;
    for (const Piece& piece : piecesOf(block, 1)) {
        const Rect extent = logicalExtent(piece.layout.get(), unitOf(block, 1));
        largest = {std::max(largest.x, extent.width), std::max(largest.y, extent.height)};
    }
    const double margins = 2 * marginOf(block);
    return {wraps(block) ? block.size.x : std::ceil(largest.x + margins),
            std::ceil(largest.y + margins) * std::max(block.rows, 1)};
}

Point TextLayout::roomForPiece() const
{
    return {block_.size.x - 2 * marginOf(block_), block_.size.y / std::max(block_.rows, 1)};
}

bool TextLayout::fits(const std::vector<Piece>& pieces, double shrink) const
{
    const Point room = roomForPiece();
    return std::ranges::all_of(pieces, [&](const Piece& piece) {
        const Rect extent = logicalExtent(piece.layout.get(), unitOf(block_, shrink));
        return extent.width <= room.x && extent.height <= room.y;
    });
}

// Bisects between a shrink taken to fit and one that does not. 1/128 is never tried, so it is the
// result when nothing larger fits. If a text fits up to 0.6, the first tries are 0.504, which
// fits, then 0.752 and 0.628, which do not.
void TextLayout::shrinkToFit()
{
    constexpr int kHalvings = 7;
    double fitting = 1.0 / (1 << kHalvings);
    double tooLarge = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (fitting + tooLarge) / 2;
        (fits(piecesOf(block_, middle), middle) ? fitting : tooLarge) = middle;
    }
    shrink_ = fitting;
    // The last try may have been too large, and wrapped lines can break elsewhere at another
    // shrink.
    pieces_ = piecesOf(block_, shrink_);
}

void TextLayout::placePieces()
{
    const Point room = roomForPiece();
    const double shareLeft = static_cast<int>(block_.format.align.value()) / 2.0;
    double top = 0;
    for (Piece& piece : pieces_) {
        const Rect extent = logicalExtent(piece.layout.get(), unitOf(block_, shrink_));
        piece.position = {marginOf(block_) + (room.x - extent.width) * shareLeft - extent.x,
                          top + (room.y - extent.height) / 2 - extent.y};
        top += room.y;
    }
}

Rect TextLayout::caretBefore(int character) const
{
    // The last piece that starts at or before the character. The first starts at 0, so a character
    // from 0 up finds one; a negative one would not. With pieces from 0 and 3, character 2 is the
    // end of the first.
    const Piece& piece = *std::find_if(pieces_.rbegin(), pieces_.rend(),
                                       [&](const Piece& candidate) { return candidate.firstCharacter <= character; });
    PangoRectangle cursor;
    pango_layout_get_cursor_pos(piece.layout.get(), byteOf(piece.layout.get(), character - piece.firstCharacter),
                                &cursor, nullptr);
    const Rect line = Matrix::translation(piece.position).apply(scaled(cursor, unitOf(block_, shrink_)));
    return {line.x, line.y + line.height * 0.1, kCaretWidth, line.height * 0.8};
}

Rect TextLayout::ink() const
{
    Rect all;
    for (const Piece& piece : pieces_) {
        PangoRectangle ink;
        pango_layout_get_extents(piece.layout.get(), &ink, nullptr);
        all = all.united(Matrix::translation(piece.position).apply(scaled(ink, unitOf(block_, shrink_))));
    }
    return all;
}

int TextLayout::lineCount() const
{
    int count = 0;
    for (const Piece& piece : pieces_)
        count += pango_layout_get_line_count(piece.layout.get());
    return count;
}

int TextLayout::missingGlyphs() const
{
    int count = 0;
    for (const Piece& piece : pieces_)
        count += pango_layout_get_unknown_glyphs_count(piece.layout.get());
    return count;
}

Rect TextLayout::area() const
{
    const Rect drawn = ink().united(caret_);
    const double margin = block_.outlineWidth + 1;
    return {drawn.x - margin, drawn.y - margin, drawn.width + 2 * margin, drawn.height + 2 * margin};
}

Surface TextLayout::render(Point scale) const
{
    Surface image(boxAt(scale));
    const double factor = unitOf(block_, shrink_) * PANGO_SCALE;
    for (const Piece& piece : pieces_) {
        const Pen pen(image);
        pen.transform(Matrix::scaling(scale) * Matrix::translation(piece.position) * Matrix::scaling({factor, factor}));
        // Stroked first, so that the fill covers the half of the line that lies inside the
        // letters.
        if (block_.outlineWidth > 0) {
            pango_cairo_layout_path(pen, piece.layout.get());
            pen.setColour(block_.outlineColour);
            // Twice the width, as only the outer half shows, and divided by the factor because the
            // pen measures in set units: an outline of 2 at size 16 gives 4 / 0.25 = 16.
            cairo_set_line_width(pen, 2 * block_.outlineWidth * shrink_ / factor);
            cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(pen);
        }
        pen.setColour(block_.format.colour.value());
        // A path carries no colours of its own, so one coloured span anywhere makes every piece be
        // shown as glyphs.
        if (std::ranges::any_of(block_.spans, [](const TextSpan& span) { return span.format.colour.has_value(); })) {
            pango_cairo_show_layout(pen, piece.layout.get());
        } else {
            // Cairo puts shown glyphs on whole pixels, which spaces them unevenly; outlines stay where they belong.
            pango_cairo_layout_path(pen, piece.layout.get());
            cairo_fill(pen);
        }
    }
    const Pen pen(image);
    pen.transform(Matrix::scaling(scale));
    pen.setColour(block_.format.colour.value());
    pen.addRectangle(caret_);
    cairo_fill(pen);
    return image;
}

} // namespace vel
