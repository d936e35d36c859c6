#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace walkthrough {

/// How the places hang together, as far as he has seen: the arrows and hot-spots of every place that the game keeps
/// (which are the places he has been to, and the maps), and the things that have taken him from one place to another.
///
/// Where a place's arrow leads back to another, and he knows no way from there to it, he guesses that some thing there
/// leads to it, as a door does.
class Ways {
public:
    struct Move {
        /// The neighbour that it leads to.
        std::string to;
        /// The thing to tap; empty for the arrow or hot-spot that leads there.
        std::string thing;
        /// He only guesses that one of the things of this place leads there.
        bool guessed = false;
    };

    /// The first move on the shortest way from here to there, by what he knows or, failing that, guesses; the guesses
    /// of the places given are left out. None where he knows of no way at all.
    std::optional<Move> firstMove(const std::string& from, const std::string& to,
                                  const std::set<std::string>& searched = {}) const;
    /// The places that he knows or guesses a way to, nearest first, this one included. He has not been to those that
    /// the game keeps no screen of: he has only seen an arrow or a hot-spot that leads there.
    struct Place {
        std::string name;
        bool seen = false;
    };
    std::vector<Place> reachable(const std::string& from, const std::set<std::string>& searched = {}) const;

    /// Tapping that thing took him there.
    void learn(const std::string& from, const std::string& thing, const std::string& to);
    /// Tapping that thing took him nowhere.
    void forget(const std::string& from, const std::string& thing);

private:
    using Neighbours = std::map<std::string, std::vector<Move>>;
    Neighbours neighbours(bool withGuesses, const std::set<std::string>& searched) const;

    /// Where each thing of a place leads: (place, thing) to place.
    std::map<std::pair<std::string, std::string>, std::string> doors_;
};

} // namespace walkthrough
