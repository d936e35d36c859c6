// What the real program costs in a window of 1920 x 1080 on an X server without a GPU: launch to the first picture, CPU
// at rest in a room and while minimised, and a tap to the answer that can be seen. It starts an Xvfb of its own,
// watches its screen through the file that Xvfb keeps of it, and taps through XTest. The headless game, at the same
// size, says where to tap. docs/speed.md gives the figures and the bounds that they are held to.
//
// benchmark-window [ROOM STEP [THING]]: rests in ROOM, as the walkthrough leaves it after STEP, and taps THING there.
// Without arguments, that is the office after its drawer is opened, and its water cooler.
// benchmark-window --bare: the same for a bare window, tapped in its middle, which is what any game here starts from.

#include "framework/QuestV2/Item.h"
#include "walkthrough/Visitor.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <cairo.h>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace walkthrough;
using Clock = std::chrono::steady_clock;
using std::chrono::duration;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kLaunches = 5;
constexpr int kTaps = 10;
constexpr auto kRest = 20s;
constexpr auto kMinimised = 10s;

double msSince(Clock::time_point start) { return duration<double, std::milli>(Clock::now() - start).count(); }

/// A child process with the given environment on top of ours.
class Process {
public:
    /// Its output goes nowhere, and so do its errors when it is `silent`.
    explicit Process(const std::vector<std::string>& command, const std::map<std::string, std::string>& variables = {},
                     bool silent = false)
    {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            if (!variables.contains(entry.substr(0, entry.find('='))))
                environment.push_back(entry);
        }
        for (const auto& [name, value] : variables)
            environment.push_back(name + "=" + value);
        const auto pointers = [](std::vector<std::string>& words) {
            std::vector<char*> list;
            for (std::string& word : words)
                list.push_back(word.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<std::string> arguments = command;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (silent)
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                         pointers(environment).data()) != 0)
            throw Error("Cannot start " + command[0]);
        posix_spawn_file_actions_destroy(&actions);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    pid_t pid() const { return pid_; }

    /// The exit status, after SIGTERM when asked.
    int end(bool terminate)
    {
        if (terminate)
            kill(pid_, SIGTERM);
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// Nanoseconds on a CPU, of all its threads.
    double cpuNanoseconds() const
    {
        double total = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
            std::ifstream stat(task.path() / "schedstat");
            double ran = 0;
            stat >> ran;
            total += ran;
        }
        return total;
    }

private:
    pid_t pid_ = 0;
};

void run(const std::vector<std::string>& command)
{
    Process process(command);
    if (process.end(false) != 0)
        throw Error(command[0] + " failed");
}

std::string output(const std::string& command)
{
    std::string text;
    FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw Error("Cannot run " + command);
    for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe))
        text += static_cast<char>(c);
    pclose(pipe);
    return text;
}

/// The screen of an Xvfb, as it draws it.
class XScreen {
public:
    explicit XScreen(const std::filesystem::path& folder) : folder_(folder)
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            throw Error("Cannot make a pipe");
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                                 std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24",
                                                 "-fbdir", folder.string(), "-nolisten", "tcp", "-noreset",
                                                 "-nocursor"},
                        std::map<std::string, std::string>{}, true);
        close(pipe[1]);
        std::string number;
        for (char c = 0; read(pipe[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(pipe[0]);
        if (number.empty())
            throw Error("Xvfb did not start");
        display_ = ":" + number;

        const int file = open((folder / "Xvfb_screen0").c_str(), O_RDONLY);
        struct stat status {};
        fstat(file, &status);
        size_ = static_cast<std::size_t>(status.st_size);
        map_ = static_cast<const std::uint8_t*>(mmap(nullptr, size_, PROT_READ, MAP_SHARED, file, 0));
        close(file);
        if (map_ == MAP_FAILED)
            throw Error("Cannot see the screen of Xvfb");
        const auto field = [this](int index) {
            const std::uint8_t* at = map_ + 4 * index;
            return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
        };
        // The header of an XWD file: its size, and the number of colours that follow it.
        pixels_ = map_ + field(0) + 12 * field(19);
        pitch_ = field(12);
    }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;
    ~XScreen() { munmap(const_cast<std::uint8_t*>(map_), size_); }

    const std::string& display() const { return display_; }
    const Process& server() const { return *server_; }

    using Tiles = std::vector<std::uint8_t>;
    static constexpr int kTile = 16;

    /// The 16 x 16 tiles, each as a sum of its bytes.
    std::vector<std::uint32_t> look() const
    {
        std::vector<std::uint32_t> sums(std::size_t{kWidth / kTile} * (kHeight / kTile));
        for (int y = 0; y < kHeight / kTile * kTile; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(pixels_ + std::size_t{pitch_} * y);
            for (int x = 0; x < kWidth / kTile * kTile; ++x)
                sums[(y / kTile) * (kWidth / kTile) + x / kTile] += (row[x] & 0xffffff) % 65521;
        }
        return sums;
    }

    /// Tiles that differ between two looks.
    static Tiles changed(const std::vector<std::uint32_t>& from, const std::vector<std::uint32_t>& to)
    {
        Tiles tiles(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            tiles[i] = from[i] != to[i] ? 1 : 0;
        return tiles;
    }

    bool anythingShown() const
    {
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(pixels_ + std::size_t{pitch_} * y);
            if (std::any_of(row, row + kWidth, [](std::uint32_t pixel) { return (pixel & 0xffffff) != 0; }))
                return true;
        }
        return false;
    }

    /// The share of pixels that are neither black nor white: more than the loading overlay has.
    double colourful() const
    {
        long count = 0;
        for (int y = 0; y < kHeight; y += 4) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(pixels_ + std::size_t{pitch_} * y);
            count += std::count_if(row, row + kWidth, [](std::uint32_t pixel) {
                pixel &= 0xffffff;
                return pixel != 0 && pixel != 0xffffff;
            });
        }
        return 4.0 * static_cast<double>(count) / (kWidth * kHeight);
    }

private:
    std::filesystem::path folder_;
    std::optional<Process> server_;
    std::string display_;
    const std::uint8_t* map_ = nullptr;
    std::size_t size_ = 0;
    const std::uint8_t* pixels_ = nullptr;
    std::uint32_t pitch_ = 0;
};

/// The mouse of an X server, moved and pressed through its XTest extension. xdotool would do, but it takes some 100 ms
/// to start, which would hide what is measured.
class Mouse {
public:
    explicit Mouse(const std::string& display) : display_(XOpenDisplay(display.c_str()))
    {
        library_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!display_ || !library_)
            throw Error("Cannot reach the mouse of " + display);
        move_ = reinterpret_cast<Move>(dlsym(library_, "XTestFakeMotionEvent"));
        press_ = reinterpret_cast<Press>(dlsym(library_, "XTestFakeButtonEvent"));
        if (!move_ || !press_)
            throw Error("The X server has no XTest");
    }
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;
    ~Mouse()
    {
        XCloseDisplay(display_);
        dlclose(library_);
    }

    void moveTo(Point at)
    {
        move_(display_, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
        XSync(display_, False);
    }

    /// The left button, down and up again at once.
    void click()
    {
        press_(display_, 1, True, 0);
        press_(display_, 1, False, 0);
        XSync(display_, False);
    }

private:
    using Move = int (*)(::Display*, int, int, int, unsigned long);
    using Press = int (*)(::Display*, unsigned, int, unsigned long);

    ::Display* display_;
    void* library_ = nullptr;
    Move move_ = nullptr;
    Press press_ = nullptr;
};

/// Polls every millisecond until the condition holds; its time in milliseconds.
double timeUntil(Clock::time_point start, const std::function<bool()>& condition, Milliseconds limit = 30s)
{
    while (!condition()) {
        if (msSince(start) > limit.count())
            throw Error("Waited in vain for the screen");
        std::this_thread::sleep_for(1ms);
    }
    return msSince(start);
}

struct Figures {
    std::vector<double> firstPicture;
    std::vector<double> firstScreen;
    double playTap = 0;
    std::vector<double> taps;
    double restPercent = 0;
    double serverRestPercent = 0;
    double minimisedPercent = 0;
    double peakMiB = 0;
};

/// Where a player taps, at 1920 x 1080, to resume the saved game and then to touch the thing.
struct Aims {
    std::optional<Point> play;
    std::optional<Point> thing;
};

/// What is measured: the game, or the bare window.
struct Subject {
    std::string program;
    std::string windowName;
};

Aims aim(const std::filesystem::path& saves, const std::string& room, const std::string& thing)
{
    Visitor visitor({.host = {.device = DeviceProfile::desktop({kWidth, kHeight}), .storageFolder = saves}});
    visitor.reachMenu();
    // He tries part one first, and a save of part two takes him to the other button.
    std::map<int, Point> plays;
    for (const int part : {1, 2})
        plays[part] = visitor.reach(*sight::room()->getItem(sight::art("Playpart" + std::to_string(part))));
    Aims aims;
    visitor.pressPlay();
    visitor.settle();
    aims.play = plays.at(visitor.part());
    if (sight::screen() != room)
        throw Error("The save resumes in " + sight::screen() + ", not in " + room);
    if (thing.empty())
        return aims;
    Item* const shown = sight::room()->getItem(sight::art(thing));
    if (!shown)
        throw Error("There is no " + thing + " in " + room);
    aims.thing = visitor.reach(*shown);
    return aims;
}

class Bench {
public:
    Bench(std::filesystem::path folder, std::filesystem::path programs, Subject subject)
        : folder_(std::move(folder)), programs_(std::move(programs)), subject_(std::move(subject)), screen_(folder_)
    {}

    /// A game saved in that room, where `step` leaves the walkthrough.
    std::filesystem::path save(const std::string& step)
    {
        const std::filesystem::path saves = folder_ / "saves";
        run({(programs_ / "walkthrough").string(), "--size", "1920x1080", "--storage", saves.string(), "--until",
             step});
        return saves;
    }

    void launch(const std::filesystem::path& saves, Figures& figures)
    {
        for (int time = 0; time < kLaunches; ++time) {
            const Clock::time_point start = Clock::now();
            Process game = startGame(saves);
            figures.firstPicture.push_back(timeUntil(start, [this] { return screen_.anythingShown(); }));
            figures.firstScreen.push_back(timeUntil(start, [this] { return screen_.colourful() > 0.3; }));
            if (game.end(true) != 0)
                throw Error("The game did not end well");
            std::this_thread::sleep_for(500ms);
        }
    }

    void play(const std::filesystem::path& saves, const Aims& aims, Figures& figures)
    {
        Process game = startGame(saves);
        timeUntil(Clock::now(), [this] { return screen_.colourful() > 0.3; });
        std::this_thread::sleep_for(2s);
        const std::string window =
            output("DISPLAY=" + screen_.display() + " xdotool search --name '^" + subject_.windowName + "$'");
        if (window.empty())
            throw Error("The game has no window");
        const std::string id = window.substr(0, window.find('\n'));
        // Without a window manager, this is the whole screen.
        xdotool("windowsize " + id + " " + std::to_string(kWidth) + " " + std::to_string(kHeight) + " windowmove " +
                id + " 0 0");
        std::this_thread::sleep_for(2s);

        if (aims.play) {
            figures.playTap = tap(*aims.play);
            std::this_thread::sleep_for(5s);
        }

        const double ran = game.cpuNanoseconds();
        const double served = screen_.server().cpuNanoseconds();
        std::this_thread::sleep_for(kRest);
        figures.restPercent = (game.cpuNanoseconds() - ran) / 1e7 / std::chrono::seconds(kRest).count();
        figures.serverRestPercent =
            (screen_.server().cpuNanoseconds() - served) / 1e7 / std::chrono::seconds(kRest).count();

        xdotool("windowunmap " + id);
        std::this_thread::sleep_for(1s);
        const double before = game.cpuNanoseconds();
        std::this_thread::sleep_for(kMinimised);
        figures.minimisedPercent = (game.cpuNanoseconds() - before) / 1e7 / std::chrono::seconds(kMinimised).count();
        xdotool("windowmap " + id);
        std::this_thread::sleep_for(2s);

        // Each tap on the thing brings a line, and the next one takes it away.
        for (int time = 0; aims.thing && time < kTaps; ++time) {
            figures.taps.push_back(tap(*aims.thing));
            std::this_thread::sleep_for(1500ms);
        }

        std::ifstream status("/proc/" + std::to_string(game.pid()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                figures.peakMiB = std::stod(line.substr(6)) / 1024;
        }
        if (game.end(true) != 0)
            throw Error("The game did not end well");
    }

private:
    Process startGame(const std::filesystem::path& saves)
    {
        const std::filesystem::path home = folder_ / "home";
        std::filesystem::remove_all(home);
        const std::filesystem::path data = home / ".local/share/quellbrook";
        std::filesystem::create_directories(data);
        if (!saves.empty())
            std::filesystem::copy(saves, data, std::filesystem::copy_options::recursive);
        return Process({(programs_ / subject_.program).string()}, {{"DISPLAY", screen_.display()},
                                                                   {"HOME", home.string()},
                                                                   {"SDL_AUDIODRIVER", "dummy"},
                                                                   {"XDG_DATA_HOME", ""},
                                                                   {"XDG_CONFIG_HOME", ""}});
    }

    void xdotool(const std::string& arguments) const
    {
        if (std::system(("DISPLAY=" + screen_.display() + " xdotool " + arguments).c_str()) != 0)
            throw Error("xdotool " + arguments + " failed");
    }

    /// From the click to the first tile that changes where nothing moved in the second before.
    double tap(Point at)
    {
        Mouse mouse(screen_.display());
        mouse.moveTo(at);
        std::this_thread::sleep_for(500ms);
        const std::vector<std::uint32_t> first = screen_.look();
        XScreen::Tiles moving(first.size());
        std::vector<std::uint32_t> last = first;
        for (const Clock::time_point watching = Clock::now(); msSince(watching) < 1000;) {
            std::this_thread::sleep_for(5ms);
            const std::vector<std::uint32_t> now = screen_.look();
            const XScreen::Tiles changed = XScreen::changed(first, now);
            for (std::size_t i = 0; i < moving.size(); ++i)
                moving[i] |= changed[i];
            last = now;
        }
        const Clock::time_point start = Clock::now();
        mouse.click();
        return timeUntil(start, [&] {
            const XScreen::Tiles changed = XScreen::changed(last, screen_.look());
            for (std::size_t i = 0; i < changed.size(); ++i) {
                if (changed[i] && !moving[i])
                    return true;
            }
            return false;
        });
    }

    std::filesystem::path folder_;
    std::filesystem::path programs_;
    Subject subject_;
    XScreen screen_;
};

/// A fixed job of painting, the best of five, so that figures of machines, or of one machine at other times, can be
/// set side by side: a virtual machine may run at half its speed for an hour.
double referenceJob()
{
    constexpr int kPaints = 100;
    const auto surface = [](cairo_format_t format) {
        return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
            cairo_image_surface_create(format, kWidth, kHeight), cairo_surface_destroy);
    };
    const auto picture = surface(CAIRO_FORMAT_ARGB32);
    const auto target = surface(CAIRO_FORMAT_RGB24);
    cairo_t* const pen = cairo_create(picture.get());
    cairo_set_source_rgba(pen, 0.8, 0.3, 0.5, 0.7);
    cairo_paint(pen);
    cairo_destroy(pen);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const Clock::time_point start = Clock::now();
        for (int time = 0; time < kPaints; ++time) {
            cairo_t* const over = cairo_create(target.get());
            cairo_set_source_surface(over, picture.get(), time % 2, 0);
            cairo_paint(over);
            cairo_destroy(over);
        }
        best = std::min(best, msSince(start));
    }
    return best;
}

std::string summary(std::vector<double> values)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1);
    for (const double value : values)
        text << value << ' ';
    std::ranges::sort(values);
    text << "ms: median " << values[values.size() / 2] << " ms, worst " << values.back() << " ms";
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool bare = arguments == std::vector<std::string>{"--bare"};
    if ((arguments.size() == 1 && !bare) || arguments.size() > 3) {
        std::cerr << "usage: benchmark-window [ROOM STEP [THING] | --bare]\n";
        return EXIT_FAILURE;
    }
    const bool usual = arguments.empty() || bare;
    const std::string room = usual ? "Office" : arguments[0];
    const std::string step = usual ? "Puofficedrawer->solve" : arguments[1];
    const std::string thing = usual ? "Cooler" : arguments.size() == 3 ? arguments[2] : "";

    char pattern[] = "/tmp/benchmark-window-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    int status = EXIT_SUCCESS;
    try {
        const double reference = referenceJob();
        const std::filesystem::path programs = std::filesystem::canonical("/proc/self/exe").parent_path();
        if (bare) {
            Bench bench(folder, programs, {"benchmark-bare-window", "Bare window"});
            Figures figures;
            bench.launch({}, figures);
            bench.play({}, {.thing = Point{kWidth / 2.0, kHeight / 2.0}}, figures);
            std::cout << std::fixed << std::setprecision(1)                                          //
                      << "launch to the first picture     " << summary(figures.firstPicture) << '\n' //
                      << "tap on the window               " << summary(figures.taps) << '\n'         //
                      << "CPU at rest                     " << figures.restPercent << "% of one core, and "
                      << figures.serverRestPercent << "% in the X server\n"
                      << "CPU while minimised             " << figures.minimisedPercent << "% of one core\n"
                      << "peak memory                     " << figures.peakMiB << " MiB\n";
        } else {
            Bench bench(folder, programs, {"quellbrook", "Quellbrook Hunt"});
            const std::filesystem::path saves = bench.save(step);
            std::filesystem::copy(saves, folder / "probe");
            const Aims aims = aim(folder / "probe", room, thing);

            Figures figures;
            bench.launch(saves, figures);
            bench.play(saves, aims, figures);
            std::cout << std::fixed << std::setprecision(1)                                          //
                      << "launch to the first picture     " << summary(figures.firstPicture) << '\n' //
                      << "launch to the menu              " << summary(figures.firstScreen) << '\n'  //
                      << "tap on Play to the room         " << figures.playTap << " ms\n"            //
                      << "tap on " << std::left << std::setw(25) << thing
                      << (figures.taps.empty() ? "none" : summary(figures.taps)) << '\n'
                      << "CPU at rest in " << std::setw(17) << room << figures.restPercent << "% of one core, and "
                      << figures.serverRestPercent << "% in the X server\n"
                      << "CPU while minimised             " << figures.minimisedPercent << "% of one core\n"
                      << "peak memory                     " << figures.peakMiB << " MiB\n";
        }
        std::cout << "reference job                   " << reference << " ms before, " << referenceJob()
                  << " ms after\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark-window: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(folder);
    return status;
}
