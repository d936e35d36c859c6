#pragma once

#include "runtime/render/Artwork.h"
#include "runtime/text/TextFormat.h"

#include <pango/pango.h>

namespace vel {

/// A text set in its box, centred vertically and shrunk until it fits. It breaks only between words, and in the same
/// places at every scale of the display.
class TextLayout : public Artwork {
public:
    /// With a caret before that character, if one is given.
    TextLayout(TextBlock block, std::optional<int> caret);

    /// The box that holds the text unshrunk. A text that wraps keeps its width.
    static Point naturalSize(const TextBlock& block);

    double fittedSize() const { return block_.format.size.value() * shrink_; }
    Rect ink() const;
    int lineCount() const;
    int missingGlyphs() const;

    Rect area() const override;
    Surface render(Point scale) const override;

private:
    /// The whole text, or one row of it.
    struct Piece {
        std::shared_ptr<PangoLayout> layout;
        int firstCharacter = 0;
        Point position;
    };

    static std::vector<Piece> piecesOf(const TextBlock& block, double shrink);
    Point roomForPiece() const;
    /// Whether pieces laid out at that shrink fit their rows.
    bool fits(const std::vector<Piece>& pieces, double shrink) const;
    void shrinkToFit();
    void placePieces();
    Rect caretBefore(int character) const;

    TextBlock block_;
    double shrink_ = 1;
    std::vector<Piece> pieces_;
    Rect caret_;
};

} // namespace vel
