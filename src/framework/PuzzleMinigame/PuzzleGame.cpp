/*
 * Runs a jigsaw in which a piece's position is the only record of whether it is in place. The
 * pieces are made on CREATE, some fixed at home and the others scattered. A loose piece reports
 * PICKUP and DROP, and the puzzle answers by calling its `pickup` and `drop`. A drop may snap the
 * piece home, and the drop that leaves no piece elsewhere solves the puzzle.
 */
#include "framework/PuzzleMinigame/PuzzleGame.h"

#include "framework/utils/VelMath.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <numeric>

namespace vel {
namespace {

using PuzzleMinigame::Part;

const ClassRegistration<PuzzleGame, Minigame> registration("com.velmora.PuzzleMinigame::PuzzleGame");

/// A piece that starts in place keeps a fifth of its colour.
constexpr ColourTransform kDarkened{
    .red = 0.2, .green = 0.2, .blue = 0.2, .redOffset = 1, .greenOffset = 1, .blueOffset = 1, .alphaOffset = 1};
// The art is drawn at its place in the picture, so the same position is right for any piece, and a
// piece's position is also its offset from its place.
constexpr Point kHome;

} // namespace

PuzzleGame::PuzzleGame(ClassRef graphicsClass, PuzzleOptions options)
    : Minigame(graphicsClass), options_(std::move(options))
{
    listen(ScreenEvent::CREATE, &PuzzleGame::build);
    listen(EngineEvent::DESTROY, &PuzzleGame::destroyPieces);
    // A turn later, when the scene has been rescaled.
    const auto soon = [this] { delay([this] { keepPiecesInReach(); }); };
    addEventListener(ScreenEvent::SCREEN_LOAD, *this, soon);
    displayRoot().addEventListener(Event::RESIZE, *this, soon);
}

std::vector<int> PuzzleGame::fixedIndices() const
{
    // Listed indices are not checked: one beyond the pieces matches none of them, and a duplicate
    // changes nothing.
    if (const auto* listed = std::get_if<std::vector<int>>(&options_.fixedPieces))
        return *listed;
    std::vector<int> indices(options_.pieces.size());
    std::iota(indices.begin(), indices.end(), 0);
    indices = VelMath::randomizeVector(indices);
    // A count below none fixes none, and one above them all fixes them all.
    const int count = std::clamp(std::get<int>(options_.fixedPieces), 0, static_cast<int>(indices.size()));
    // With five pieces randomized to 3 0 4 1 2 and a count of 2, pieces 3 and 0 are fixed.
    indices.resize(static_cast<std::size_t>(count));
    return indices;
}

void PuzzleGame::build()
{
    const std::vector<int> fixed = fixedIndices();
    for (const ClassRef piece : options_.pieces) {
        // The size is read before the piece is appended, so it is this piece's index.
        const bool isFixed = std::ranges::count(fixed, static_cast<int>(parts_.size())) != 0;
        const auto& part = parts_.emplace_back(make<Part>(piece));
        if (isFixed) {
            part->destroy();
            part->setColourTransform(kDarkened);
            // Index 1 puts it beneath the loose pieces, which are added on top.
            addChildAt(part, 1);
        } else {
            part->randomizeLocation();
            part->addEventListener(PuzzleEvent::PICKUP, *this, &PuzzleGame::pickedUp);
            part->addEventListener(PuzzleEvent::DROP, *this, &PuzzleGame::dropped);
            addChild(part);
        }
    }
}

void PuzzleGame::pickedUp(const PuzzleEvent& event)
{
    auto& part = static_cast<Part&>(*event.target);
    // Adding it again raises it above the other pieces for the drag.
    addChild(&part);
    part.pickup();
}

void PuzzleGame::dropped(const PuzzleEvent& event)
{
    auto& part = static_cast<Part&>(*event.target);
    // This comes first: it ends the drag and may shift the piece into reach, and the distance is
    // measured from there. With a snap distance of 25, a piece left at (15, 20) is exactly 25 away
    // and stays loose.
    part.drop();
    if (VelMath::getDistance(part.position(), kHome) < options_.snapDistance) {
        part.setPosition(kHome);
        // Under the loose pieces, which it could otherwise hide for good.
        addChildAt(&part, 1);
    }
    if (std::ranges::all_of(parts_, [](const auto& each) { return each->position() == kHome; })) {
        // Listeners to DONE find the puzzle solved and its pieces inert. Until then a snapped
        // piece still reacts and can be pulled out again.
        setSolved();
        destroyPieces();
        dispatchEvent(HelperEvent::DONE);
    }
}

void PuzzleGame::keepPiecesInReach()
{
    for (const auto& part : parts_) {
        // Bounding a piece that is home could move it off its place and undo the picture.
        if (part->position() != kHome)
            part->keepInReach();
    }
}

void PuzzleGame::destroyPieces()
{
    for (const auto& part : parts_)
        part->destroy();
}

void PuzzleGame::togglePartsVisibility()
{
    for (const auto& part : parts_)
        part->setVisible(!part->visible());
}

void PuzzleGame::loadSavedState(const Value& state)
{
    Minigame::loadSavedState(state);
    if (isSolved())
        destroyPieces();
}

} // namespace vel
