/*
 * Runs an application with simulated time, input and devices. The clock moves only in `step`,
 * which jumps to the runtime's next due time and runs one turn, and at the end of `advance`; the
 * other ways of passing time are loops over `step`. Input goes straight to the runtime at the
 * present time. Alerts, addresses and errors are collected for the caller to inspect, and pictures
 * are drawn on request into a buffer that the host owns.
 */
#include "host/headless/HeadlessHost.h"

#include "host/headless/MemoryStorage.h"
#include "host/posix/FolderStorage.h"
#include "runtime/core/Error.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

// Far more turns than real work needs at one instant; it turns an endless loop into an error.
constexpr int kMaxTurnsAtOnce = 100'000;
/// Sums of frame periods are not exact: without this, a second would sometimes hold 23 frames.
constexpr Milliseconds kRounding{1e-6};

std::unique_ptr<Storage> filesIn(const std::filesystem::path& folder)
{
    // Called once for each folder: in memory the two are separate, while on disk both use the same
    // files.
    if (folder.empty())
        return std::make_unique<MemoryStorage>();
    return std::make_unique<FolderStorage>(folder);
}

/// A grid over the area, from its centre outwards.
std::vector<Point> pointsOf(const Rect& area)
{
    constexpr int kSteps = 20;
    std::vector<Point> offsets;
    for (int row = -kSteps; row <= kSteps; ++row) {
        for (int column = -kSteps; column <= kSteps; ++column)
            offsets.push_back({column * area.width / (2 * kSteps + 1), row * area.height / (2 * kSteps + 1)});
    }
    // Offsets reach 20/41 of the width and height either way, so no point lies on the edge. The
    // stable sort keeps equally distant points in grid order, so the same one is found on each
    // run.
    std::ranges::stable_sort(offsets, {}, [](Point offset) { return offset.x * offset.x + offset.y * offset.y; });
    for (Point& offset : offsets)
        offset = offset + area.centre();
    return offsets;
}

bool isWithin(const DisplayObject* node, const DisplayObject& ancestor)
{
    return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

} // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : device_(options.device), chance_(options.seed), private_(filesIn(options.storageFolder)),
      desktop_(filesIn(options.storageFolder)), runtime_(*this, options.device.size)
{
    display_.width = device_.size.x;
}

void HeadlessHost::setDevice(const DeviceProfile& device)
{
    device_ = device;
    display_.width = device_.size.x;
    // Last, so that whoever hears of the resize already finds the new device and width.
    runtime_.resize(device_.size);
}

void HeadlessHost::step()
{
    // The turn that moves the clock is not counted; 100,000 more may run at the same instant
    // before the next one throws.
    if (const Milliseconds due = runtime_.nextDue(); due > now_) {
        now_ = due;
        turnsAtOnce_ = 0;
    } else if (++turnsAtOnce_ > kMaxTurnsAtOnce) {
        throw Error("Timers of no delay keep starting one another, so time cannot pass");
    }
    runtime_.runNext();
}

void HeadlessHost::advance(Milliseconds time)
{
    const Milliseconds end = now_ + time;
    while (runtime_.nextDue() <= end + kRounding)
        step();
    // The last turn may have been due a rounding error after `end`, and the clock must not go
    // back.
    now_ = std::max(now_, end);
}

void HeadlessHost::advanceFrames(int count)
{
    const auto owner = make<EventDispatcher>();
    // Shared with the listener, so that the count outlives this call if a turn throws before the
    // listener is removed.
    const auto left = std::make_shared<int>(count);
    runtime_.ticks().addEventListener(Event::TICK, *owner, [left] { --*left; });
    while (*left > 0)
        step();
    runtime_.ticks().removeEventListeners(*owner);
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    const Milliseconds end = now_ + limit;
    // Checked before the first turn, so a condition that already holds costs no time. On failure
    // the clock stays at the last turn run, not at the limit.
    while (!condition()) {
        if (runtime_.nextDue() > end + kRounding)
            return false;
        step();
    }
    return true;
}

void HeadlessHost::tap(Point position)
{
    runtime_.pointerDown(position);
    runtime_.pointerUp(position);
}

void HeadlessHost::tap(DisplayObject& object)
{
    const std::optional<Point> position = reach(object);
    if (!position)
        throw Error("No tap can reach " + object.text() + " '" + object.name() + "'");
    tap(*position);
}

void HeadlessHost::drag(Point from, Point to, int moves)
{
    runtime_.pointerDown(from);
    for (int move = 1; move <= moves; ++move) {
        // From x = 0 to 80 in 8 moves, the pointer passes 10, 20 and so on, and the last move
        // lands on `to` before the release. With no moves it is a press at one point and a release
        // at the other.
        const double part = 1.0 * move / moves;
        runtime_.pointerMove({std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
    }
    runtime_.pointerUp(to);
}

std::optional<Point> HeadlessHost::reach(DisplayObject& object)
{
    const Rect screen{0, 0, stage().size().x, stage().size().y};
    // Only the part on the screen is searched, so for an object half outside, the search starts
    // from the centre of the visible half.
    const Rect area = object.worldMatrix().apply(object.localBounds()).intersected(screen);
    if (!object.stage() || area.empty())
        return {};
    for (const Point position : pointsOf(area)) {
        // The target is often a child, such as a button's label, and that counts as reaching the
        // object.
        if (isWithin(&stage().targetAt(position), object))
            return position;
    }
    return {};
}

bool HeadlessHost::showAlert(Alert alert)
{
    if (!device_.nativeAlerts)
        return false;
    alerts_.push_back(std::move(alert));
    alertOpen_ = true;
    return true;
}

void HeadlessHost::answerAlert(const std::string& label)
{
    if (!alertOpen_)
        throw Error("No alert is open");
    // A copy, since the action may show another alert.
    const std::vector<Alert::Choice> choices = alerts_.back().choices;
    const auto chosen = std::ranges::find(choices, label, &Alert::Choice::label);
    if (chosen == choices.end())
        throw Error("The alert has no button '" + label + "'");
    // Closed before the action runs, so that an alert which the action shows stays open. An
    // unknown label has thrown by now and leaves the alert as it was.
    alertOpen_ = false;
    if (chosen->action)
        turn(chosen->action);
}

Canvas HeadlessHost::picture()
{
    const int width = static_cast<int>(stage().size().x);
    const int height = static_cast<int>(stage().size().y);
    // The canvas points into this buffer, which the next call may move or repaint.
    pixels_.resize(static_cast<std::size_t>(width) * height);
    const Canvas canvas{pixels_.data(), width, height, width * 4};
    compositor_.render(stage(), canvas);
    return canvas;
}

Colour HeadlessHost::colourAt(Point position)
{
    const Canvas canvas = picture();
    if (!Rect{0, 0, 1.0 * canvas.width, 1.0 * canvas.height}.contains(position))
        throw Error("The point lies outside the display");
    // Fractions are cut off: at a width of 1280, the point (10.7, 2) reads pixel 2 * 1280 + 10 =
    // 2570. The mask drops alpha.
    return pixels_[static_cast<std::size_t>(position.y) * canvas.width + static_cast<std::size_t>(position.x)] &
           0xFFFFFF;
}

FallibleStorage& HeadlessHost::storage()
{
    const std::string& maker = device_.facts.manufacturer;
    const bool mobile = maker.find("Android") != std::string::npos || maker.find("iOS") != std::string::npos;
    return storage(mobile ? Folder::Private : Folder::Desktop);
}

// The standard distributions differ between libraries; the generator does not.
double HeadlessHost::random() { return std::ldexp(static_cast<double>(chance_()), -32); }

void HeadlessHost::reportError(const std::exception& error)
{
    // Within a catch block the original exception is rethrown with its type intact; outside one,
    // only its message can be passed on.
    if (recordErrors_)
        errors_.emplace_back(error.what());
    else if (const std::exception_ptr original = std::current_exception())
        std::rethrow_exception(original);
    else
        throw Error(error.what());
}

} // namespace vel
