#pragma once

#include "framework/PuzzleMinigame/Part.h"
#include "framework/QuestV2/Minigame.h"

namespace vel {

struct PuzzleOptions {
    struct Grid {
        double cellSize = 0;
        Point gridSize;
        Point loc;
    };

    /// Each is drawn at its place in the finished picture.
    std::vector<ClassRef> pieces;
    /// A piece that is dropped nearer than this to its place goes there.
    double snapDistance = 25;
    /// The pieces that start in place, darkened and fixed: that many at random, or those with these indices.
    std::variant<int, std::vector<int>> fixedPieces = 2;
    /// Kept for the subclass; no rule of play reads it.
    std::optional<Grid> grid;
};

/// A picture whose scattered pieces are dragged into place. It sends HelperEvent::DONE when the last one is there.
class PuzzleGame : public Minigame {
public:
    PuzzleGame(ClassRef graphicsClass, PuzzleOptions options);

    static PuzzleOptions::Grid createGrid(double cellSize, Point gridSize, Point loc = {})
    {
        return {cellSize, gridSize, loc};
    }
    const std::vector<Ref<PuzzleMinigame::Part>>& parts() const { return parts_; }
    void loadSavedState(const Value& state) override;

protected:
    void togglePartsVisibility();

private:
    std::vector<int> fixedIndices() const;
    void build();
    void pickedUp(const PuzzleEvent& event);
    void dropped(const PuzzleEvent& event);
    void keepPiecesInReach();
    void destroyPieces();

    PuzzleOptions options_;
    std::vector<Ref<PuzzleMinigame::Part>> parts_;
};

} // namespace vel
