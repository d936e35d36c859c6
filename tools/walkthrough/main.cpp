// Plays the real game to its end, as a person does. docs/testing.md says what it proves.

#include "walkthrough/Album.h"
#include "walkthrough/SaveCollector.h"
#include "walkthrough/Steps.h"
#include "walkthrough/Wander.h"

#include <iostream>

namespace walkthrough {
namespace {

// The defaults in brackets repeat those in `parse`, so change both together.
constexpr auto kUsage = R"(usage: walkthrough [OPTION VALUE]...
  --size WxH       the display (1280x720)
  --language NAME  chosen when the game asks for one (English)
  --seed N         chance, and with it the order of the steps (1)
  --part N         the part to start when nothing is saved (1)
  --storage DIR    the save folder; a game saved there is resumed from the menu
  --until STEP     stop when that step is done, and leave the game saved
  --pictures DIR   a PNG of every room state, pop-up, line, cut-scene, panel and hint that it meets
  --wander N       that many random acts before each step
  --saves DIR      save after every turn, and keep each distinct save in a folder of its own
)";

using CommandLine = std::map<std::string, std::string>;

CommandLine parse(std::span<char*> words)
{
    // The defaults also serve as the list of known options: a name that is not a key here is
    // refused. An option given twice keeps its last value.
    CommandLine arguments{{"--size", "1280x720"}, {"--language", "English"}, {"--seed", "1"},
                          {"--part", "1"},        {"--storage", ""},         {"--until", ""},
                          {"--pictures", ""},     {"--wander", "0"},         {"--saves", ""}};
    for (; !words.empty(); words = words.subspan(2)) {
        // Words go in pairs, so a single one left over is an option without its value. It is
        // caught here, before words[1] is read or subspan(2) runs past the end.
        if (words.size() == 1 || !arguments.contains(words[0]))
            throw std::invalid_argument(words[0]);
        arguments[words[0]] = words[1];
    }
    return arguments;
}

Visitor::Options visitorOptions(const CommandLine& arguments)
{
    const std::string& size = arguments.at("--size");
    // stod stops at the first character that is no part of the number, so "1280x720" gives 1280,
    // and the text after the x gives 720. Text that is no number throws, and `main` then prints
    // the usage.
    return {.host = {.device = DeviceProfile::desktop({std::stod(size), std::stod(size.substr(size.find('x') + 1))}),
                     .seed = static_cast<std::uint32_t>(std::stoul(arguments.at("--seed"))),
                     .storageFolder = arguments.at("--storage")},
            .language = arguments.at("--language"),
            .part = std::stoi(arguments.at("--part"))};
}

// One run of the game, in turns: wander, note what that finished, take one open step, note again.
// It must stay where it was built, since the callback set on the visitor holds `this`.
class Playthrough {
public:
    explicit Playthrough(const CommandLine& arguments)
        : visitor_(visitorOptions(arguments)), until_(arguments.at("--until")),
          acts_(std::stoi(arguments.at("--wander")))
    {
        if (const std::string& folder = arguments.at("--pictures"); !folder.empty())
            album_.emplace(visitor_, folder);
        if (const std::string& folder = arguments.at("--saves"); !folder.empty())
            saves_.emplace(visitor_, folder);
        if (const std::string& folder = arguments.at("--storage"); !folder.empty())
            visitor_.onPlay = [folder] { SaveCollector::checkProgress(folder); };
        if (acts_ > 0)
            visitor_.atEnding = [this] { linger(); };
    }

    /// What he is trying, and where.
    std::string situation() const { return trying_ + " in " + sight::screen() + " " + sight::popupName(); }

    void play()
    {
        // What a resumed save has already finished is entered without being printed, so the output
        // lists only the steps of this run.
        visitor_.settle();
        for (const HintStep& step : stepsOfThisPart()) {
            if (isDone(step))
                done_.insert(step.id);
        }
        while (!isOver()) {
            // Fetched anew each turn, as the part may have changed, but before anything is
            // touched, so both reports look at the part in which the turn began.
            const std::span<const HintStep> steps = stepsOfThisPart();
            stray();
            // Random taps can finish a step too, even the last one, hence the report and the check
            // before a step is taken.
            report(steps);
            if (isOver())
                break;
            takeAnyStep();
            report(steps);
        }
        // Wandering holds back from the way out of an ending, so he must still be there
        // afterwards; any other screen means that the game left its end by itself.
        if (acts_ > 0 && sight::screen() == "FinalscreenE") {
            linger();
            visitor_.settle();
            if (sight::screen() != "FinalscreenE")
                throw Stuck("the end of the game has gone, to " + sight::screen());
        }
        if (acts_ > 0)
            std::cout << wandered_ << " random acts\n" << heldBack_ << " held back\n";
        // Asked first, so that a wanted step which also ends the game counts as reached. A name
        // that matches no step is noticed only here, after the whole game has been played.
        if (done_.contains(until_))
            visitor_.lookAway();
        else if (until_.empty())
            std::cout << "finished\n";
        else
            throw Stuck("the game has ended without " + until_);
    }

private:
    // The other ending, Finalscreen, does not count, since the game goes on from it.
    bool isOver() const { return done_.contains(until_) || sight::screen() == "FinalscreenE"; }

    void stray()
    {
        trying_ = "wandering";
        wanderOn();
        // The random acts may leave something running, and the album and the next step should meet
        // a game at rest.
        visitor_.settle();
        if (album_ && !isOver())
            album_->browse();
    }

    void wanderOn()
    {
        for (int act = 0; act < acts_; ++act) {
            if (wander(visitor_))
                ++wandered_;
            else
                ++heldBack_;
        }
    }

    /// On an ending, before he leads on from it or leaves the game.
    void linger()
    {
        // An ending can come in the middle of a step, so the step's name is put back afterwards.
        // If an act throws, it is not put back, and the error message says that he was wandering
        // at the end.
        const std::string trying = std::exchange(trying_, "wandering at the end");
        wanderOn();
        trying_ = trying;
    }

    void takeAnyStep()
    {
        const std::vector<const HintStep*> open = stepsOpen();
        if (open.empty())
            throw Stuck("no step is left");
        // The visitor's own chance chooses, so the seed fixes the order of the steps.
        const HintStep& step = *open[visitor_.pick(open.size())];
        // Set before the attempt, so that a failure names the step.
        trying_ = step.id;
        take(visitor_, step);
    }

    void report(std::span<const HintStep> steps)
    {
        for (const HintStep& step : steps) {
            // One act may finish several steps. Each is printed once, and flushed at once so that
            // a crash or a hang still shows how far he got.
            if (!done_.contains(step.id) && isDone(step)) {
                done_.insert(step.id);
                std::cout << step.id << '\n' << std::flush;
            }
        }
    }

    // Declared before the album and the collector, which are given it: members are built in this
    // order and destroyed in reverse.
    Visitor visitor_;
    std::optional<Album> album_;
    std::optional<SaveCollector> saves_;
    std::string until_;
    int acts_;
    long wandered_ = 0;
    long heldBack_ = 0;
    std::string trying_ = "starting";
    std::set<std::string> done_;
};

} // namespace
} // namespace walkthrough

int main(int argc, char** argv)
{
    using namespace walkthrough;
    // Outside the try, so that the handler can still ask where he was.
    std::optional<Playthrough> playthrough;
    CommandLine arguments;
    try {
        arguments = parse(std::span(argv, static_cast<std::size_t>(argc)).subspan(1));
        playthrough.emplace(arguments);
        playthrough->play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Without a playthrough the arguments or the setting up failed, so the usage follows the
        // error. With one, the seed and the situation come before it.
        if (playthrough)
            std::cerr << "seed " << arguments["--seed"] << ", " << playthrough->situation() << ": ";
        std::cerr << error.what() << '\n' << (playthrough ? "" : kUsage);
        return EXIT_FAILURE;
    }
}
