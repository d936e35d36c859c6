// What the whole game costs at 1920 x 1080 without a window: the walkthrough, painting after every turn as the window
// does, times each first visit to a screen, rests for five seconds after each step, saves, and restores the largest
// save. docs/speed.md gives the figures and the bounds that they are held to.

#include "framework/display/CutScene.h"
#include "framework/display/Engine.h"
#include "framework/utils/SaveSystem.h"
#include "walkthrough/Steps.h"

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace walkthrough;
using Clock = std::chrono::steady_clock;

/// Milliseconds of the wall clock and of the CPU time of every thread, which decode pictures in parallel.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

class Stopwatch {
public:
    Cost read() const
    {
        return {std::chrono::duration<double, std::milli>(Clock::now() - wall_).count(), cpuMilliseconds() - cpu_};
    }

private:
    Clock::time_point wall_ = Clock::now();
    double cpu_ = cpuMilliseconds();
};

Cost timed(const std::function<void()>& work)
{
    const Stopwatch watch;
    work();
    return watch.read();
}

/// The worst of its kind, and where.
struct Worst {
    std::string where;
    Cost cost;

    void offer(const std::string& place, Cost candidate)
    {
        if (candidate.wall > cost.wall)
            *this = {place, candidate};
    }
};

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::uintmax_t largestFileIn(const std::filesystem::path& folder, std::filesystem::path& largest)
{
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path();
        }
    }
    return size;
}

class Benchmark {
public:
    /// On the menu; `settled`, in the game saved in that folder or in a new one.
    Benchmark(const std::filesystem::path& folder, bool settled)
        : folder_(folder), visitor_({.host = {.device = DeviceProfile::desktop({1920, 1080}), .storageFolder = folder}})
    {
        // From the menu on, as the window paints: the first place is not charged with the turns that led to it.
        visitor_.afterTurn = [this] { painted(); };
        if (settled)
            visitor_.settle();
    }

    void play()
    {
        const Stopwatch whole;
        while (sight::screen() != "FinalscreenE") {
            const std::vector<const HintStep*> open = stepsOpen();
            if (open.empty())
                throw Stuck("no step is left in " + sight::screen());
            const HintStep& step = *open[visitor_.pick(open.size())];
            take(visitor_, step);
            save();
            if (sight::room() && !sight::popup()) {
                restHere(2s);
                busiest_.offer(sight::screen() + ", after " + step.id, restHere(3s));
            }
        }
        played_ = whole.read();
    }

    /// In a process of its own, as after a relaunch: restoring builds every place that the save names, from art not
    /// yet read.
    void restoreLargest()
    {
        const std::filesystem::path restoring = folder_.string() + "-restoring";
        std::filesystem::remove_all(restoring);
        std::filesystem::copy(folder_, restoring);
        std::ofstream(restoring / largestFile_.filename(), std::ios::binary)
            .write(reinterpret_cast<const char*>(largestSave_.data()),
                   static_cast<std::streamsize>(largestSave_.size()));
        // Run anew, not forked: a fork would have read all the art already.
        const std::filesystem::path figures = folder_.string() + "-restored";
        std::vector<std::string> words{std::filesystem::canonical("/proc/self/exe").string(), "--restore",
                                       restoring.string(), largestIn_};
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, figures.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        const bool started = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        const bool ended =
            started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const bool read = static_cast<bool>(std::ifstream(figures) >> restore_.wall >> restore_.cpu);
        std::filesystem::remove_all(restoring);
        std::filesystem::remove(figures);
        if (!ended || !read)
            throw Error("The largest save could not be restored in a new process");
    }

    /// The save in the storage folder, loaded from the menu and painted; it must come back in `place`.
    Cost restore(const std::string& place)
    {
        HeadlessHost& host = visitor_.host();
        const Cost cost = timed([&] {
            host.turn([] {
                if (!SaveSystem::load())
                    throw Error("The save could not be read");
            });
            host.picture();
        });
        if (sight::screen() != place)
            throw Error("The save came back in " + sight::screen() + ", not in " + place);
        return cost;
    }

    /// Entering each place, and ten seconds in it once its entrance is over.
    void rest(const std::vector<std::string>& places)
    {
        for (const std::string& place : places) {
            HeadlessHost& host = visitor_.host();
            const Cost entering = timed([&] {
                host.turn([&place] { Engine::instance().loadScreen(ClassRef::named(place)); });
                host.picture();
            });
            entering_.offer(place, entering);
            std::cout << "entering " << place << ": " << entering.wall << " ms, " << entering.cpu << " ms of CPU\n";
            host.advance(3s);
            const Cost cost = restHere(10s);
            busiest_.offer(place, cost);
            std::cout << "at rest in " << place << ": " << cost.cpu << "% of one core\n";
        }
    }

    void report() const
    {
        std::cout << std::fixed << std::setprecision(1);
        const auto line = [](const std::string& what, const Worst& worst, const char* unit = "ms") {
            std::cout << std::left << std::setw(44) << what << std::right << std::setw(8) << worst.cost.wall << ' '
                      << unit << std::setw(8) << worst.cost.cpu << ' ' << unit << " of CPU  " << worst.where << '\n';
        };
        line("the whole walkthrough, painted", {"", played_});
        line("entering a place for the first time", entering_);
        line("starting a cut-scene for the first time", startingCutScene_);
        line("opening a pop-up for the first time", opening_);
        line("the longest turn with its painting", longestTurn_);
        line("at rest in the busiest place", busiest_, "% ");
        line("writing the largest save (" + std::to_string(largestSave_.size() / 1024) + " KiB)",
             {largestIn_, largestWrite_});
        line("restoring it after a relaunch, and painting it", {largestIn_, restore_});
        std::cout << std::left << std::setw(44) << "peak memory" << std::right << std::setw(8) << peakMiB()
                  << " MiB, reached in " << peakReachedIn_ << '\n';
    }

private:
    /// The window paints after every turn that it runs.
    void painted()
    {
        visitor_.host().picture();
        const Cost cost = since_.read();
        const std::string screen = sight::screen();
        if (!screen.empty() && seenScreens_.insert(screen).second) {
            if (dynamic_cast<CutScene*>(View::currentScreen())) {
                startingCutScene_.offer(screen, cost);
            } else {
                entering_.offer(screen, cost);
            }
        }
        if (const std::string popup = sight::popupName(); !popup.empty() && seenPopups_.insert(popup).second)
            opening_.offer(popup, cost);
        longestTurn_.offer(screen, cost);
        if (const double peak = peakMiB(); peak > peakSoFar_) {
            peakSoFar_ = peak;
            peakReachedIn_ = screen + " " + sight::popupName();
        }
        since_ = Stopwatch();
    }

    /// The share of one core, in percent, that the frames of that time take with their painting.
    Cost restHere(Milliseconds time)
    {
        HeadlessHost& host = visitor_.host();
        host.picture();
        const int frames = static_cast<int>(time / Runtime::kFramePeriod);
        const Cost cost = timed([&] {
            for (int frame = 0; frame < frames; ++frame) {
                host.advanceFrames(1);
                host.picture();
            }
        });
        since_ = Stopwatch();
        const double percent = 100 / time.count();
        return {cost.wall * percent, cost.cpu * percent};
    }

    /// As the game does whenever it loses the focus.
    void save()
    {
        HeadlessHost& host = visitor_.host();
        const Cost cost = timed([&] { host.runtime().deactivate(); });
        host.runtime().activate();
        std::filesystem::path file;
        if (largestFileIn(folder_, file) <= largestSave_.size())
            return;
        std::ifstream in(file, std::ios::binary);
        largestSave_.assign(std::istreambuf_iterator<char>(in), {});
        largestFile_ = file;
        largestIn_ = sight::screen();
        largestWrite_ = cost;
        since_ = Stopwatch();
    }

    std::filesystem::path folder_;
    Visitor visitor_;
    Stopwatch since_;
    std::set<std::string> seenScreens_;
    std::set<std::string> seenPopups_;
    Cost played_;
    Worst entering_;
    Worst startingCutScene_;
    Worst opening_;
    Worst longestTurn_;
    Worst busiest_;
    double peakSoFar_ = 0;
    std::string peakReachedIn_;
    std::string largestSave_;
    std::filesystem::path largestFile_;
    std::string largestIn_;
    Cost largestWrite_;
    Cost restore_;
};

} // namespace

/// benchmark-game [--saved FOLDER] [PLACE...]: with places (QB.screens::Office), it only enters and rests in those, in
/// the game saved in that folder or in a new one. With --restore FOLDER PLACE, as it runs itself, it restores the game
/// saved in that folder from the menu, and writes the time that took.
int main(int argc, char** argv)
{
    std::vector<std::string> places(argv + 1, argv + argc);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("benchmark-game-" + std::to_string(getpid()));
    int status = EXIT_SUCCESS;
    try {
        if (places.size() == 3 && places[0] == "--restore") {
            const Cost cost = Benchmark(places[1], false).restore(places[2]);
            std::cout << cost.wall << ' ' << cost.cpu << '\n';
            return EXIT_SUCCESS;
        }
        std::filesystem::create_directories(folder);
        if (places.size() >= 2 && places[0] == "--saved") {
            std::filesystem::copy(places[1], folder, std::filesystem::copy_options::recursive);
            places.erase(places.begin(), places.begin() + 2);
        }
        Benchmark benchmark(folder, true);
        if (places.empty()) {
            benchmark.play();
            benchmark.restoreLargest();
        } else {
            benchmark.rest(places);
        }
        benchmark.report();
    } catch (const std::exception& error) {
        std::cerr << "benchmark-game: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(folder);
    return status;
}
