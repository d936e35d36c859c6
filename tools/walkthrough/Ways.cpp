/*
 * Works out which place leads to which, from the screens that the engine holds and the doors
 * learnt by tapping, and finds ways through them. Each question builds the map of neighbours
 * afresh, so a screen or hot-spot that has since appeared counts at once. A breadth-first search
 * over that map gives the first move towards a place, and a similar walk lists all that can be
 * reached. Only the learnt doors are kept between calls.
 */
#include "walkthrough/Ways.h"

#include "framework/display/CutScene.h"
#include "framework/display/Engine.h"
#include "framework/display/ScreenConnector.h"

#include <algorithm>
#include <deque>

namespace walkthrough {
namespace {

using namespace vel;

bool knows(const std::map<std::string, std::vector<Ways::Move>>& neighbours, const std::string& from,
           const std::string& to)
{
    const auto found = neighbours.find(from);
    return found != neighbours.end() &&
           std::ranges::any_of(found->second, [&](const Ways::Move& move) { return move.to == to; });
}

/// The first move of the shortest way, or none.
std::optional<Ways::Move> search(const std::map<std::string, std::vector<Ways::Move>>& neighbours,
                                 const std::string& from, const std::string& to)
{
    // Being there already gives none, just as having no way does, so a caller that cares must tell
    // the two apart.
    if (from == to)
        return std::nullopt;
    // For each place met, the move out of `from` that began the way to it. With A to B to C, both
    // B and C hold the move from A to B, so no way has to be traced back.
    std::map<std::string, Ways::Move> firstMoves;
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        const std::string place = queue.front();
        queue.pop_front();
        if (place == to)
            return firstMoves.at(place);
        const auto found = neighbours.find(place);
        if (found == neighbours.end())
            continue;
        for (const Ways::Move& move : found->second) {
            // `from` never gets an entry in firstMoves, so it has to be ruled out by name.
            if (move.to == from || firstMoves.contains(move.to))
                continue;
            firstMoves.emplace(move.to, place == from ? move : firstMoves.at(place));
            queue.push_back(move.to);
        }
    }
    return std::nullopt;
}

} // namespace

Ways::Neighbours Ways::neighbours(bool withGuesses, const std::set<std::string>& searched) const
{
    Neighbours found;
    for (const auto& [screenClass, screen] : Engine::instance().view().getAllScreens()) {
        if (dynamic_cast<const CutScene*>(screen.get()))
            continue;
        for (const Ref<DisplayObject>& child : screen->children()) {
            const auto* way = dynamic_cast<const ScreenConnector*>(child.get());
            // Each shows whenever its screen is shown; a map's hot-spot once its place is found.
            if (way && way->isEnabled() && way->alpha() > 0)
                found[screenClass.shortName()].push_back({.to = way->connecteeScreen().shortName()});
        }
    }
    for (const auto& [door, to] : doors_)
        found[door.first].push_back({.to = to, .thing = door.second});
    if (!withGuesses)
        return found;

    // Gathered apart, since a guess put into `found` during the loop would pass for a known way in
    // `knows`. If A leads to B and B has no move to A, B gets a guessed move to A, unless B has
    // been searched.
    Neighbours guesses;
    for (const auto& [place, moves] : found) {
        for (const Move& move : moves) {
            if (!searched.contains(move.to) && !knows(found, move.to, place))
                guesses[move.to].push_back({.to = place, .guessed = true});
        }
    }
    for (auto& [place, moves] : guesses)
        std::ranges::move(moves, std::back_inserter(found[place]));
    return found;
}

std::optional<Ways::Move> Ways::firstMove(const std::string& from, const std::string& to,
                                          const std::set<std::string>& searched) const
{
    // A known way wins however long it is; guesses count only when there is none.
    if (std::optional<Move> known = search(neighbours(false, searched), from, to))
        return known;
    return search(neighbours(true, searched), from, to);
}

std::vector<Ways::Place> Ways::reachable(const std::string& from, const std::set<std::string>& searched) const
{
    const Neighbours known = neighbours(true, searched);
    std::vector<std::string> places{from};
    // By index, because `places` grows during the walk and an iterator would not survive that.
    for (std::size_t next = 0; next < places.size(); ++next) {
        const auto found = known.find(places[next]);
        if (found == known.end())
            continue;
        for (const Move& move : found->second) {
            if (std::ranges::find(places, move.to) == places.end())
                places.push_back(move.to);
        }
    }
    std::vector<Place> reached;
    for (const std::string& place : places) {
        const bool kept = std::ranges::any_of(Engine::instance().view().getAllScreens(),
                                              [&](const auto& entry) { return entry.first.shortName() == place; });
        reached.push_back({.name = place, .seen = kept});
    }
    return reached;
}

void Ways::learn(const std::string& from, const std::string& thing, const std::string& to)
{
    // A later find for the same thing replaces the earlier one.
    doors_[{from, thing}] = to;
}

void Ways::forget(const std::string& from, const std::string& thing) { doors_.erase({from, thing}); }

} // namespace walkthrough
