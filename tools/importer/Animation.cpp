/*
 * Samples an element's animations into poses, one for each frame, so that nothing has to be
 * interpolated later. movementOf takes the element's own transform and opacity, then has trackOf
 * turn each animation child into a track. trackOf reads the timing in frames and asks a Curve for
 * the pose at each point of its progress. Fades that end are merged into one track, while loops
 * and transforms keep their own. Markup that cannot be represented is refused through fail on the
 * element concerned.
 */
#include "importer/Animation.h"

#include "importer/Attributes.h"

#include <algorithm>
#include <cmath>

namespace vel::importer {
namespace {

constexpr double kFramesPerSecond = 24;
// Bounds begin and dur in either direction, so one pass of an animation has at most 14,400 frames.
constexpr double kLongestSeconds = 600;
/// Times are written with a few decimals, and still mean the frame that they nearly hit.
constexpr double kSlackInFrames = 0.02;

using Numbers = std::vector<double>;

// Reads a list such as "0 0; 10 5" as {0, 0} and {10, 5}. Blank entries are dropped, so a closing
// semicolon does no harm, and no list in the result is empty.
std::vector<Numbers> listOf(Element animation, const char* attribute)
{
    std::vector<Numbers> list;
    for (const std::string_view entry : split(animation.text(attribute), ";")) {
        if (Numbers numbers = numbersIn(animation, entry); !numbers.empty())
            list.push_back(std::move(numbers));
    }
    return list;
}

// Converts a time to frames, which may be fractional: "500ms" is half a second, so 12. A missing
// attribute counts as 0.
double framesIn(Element animation, const char* attribute)
{
    std::string_view text = animation.text(attribute, "0");
    const double perSecond = text.ends_with("ms") ? 1000 : 1;
    text = text.substr(0, text.find_last_not_of("ms") + 1);
    const Numbers time = numbersIn(animation, text);
    if (time.size() != 1 || std::abs(time.front() / perSecond) > kLongestSeconds)
        animation.fail(std::string(attribute) + " takes one time, of ten minutes at most");
    const double frames = time.front() / perSecond * kFramesPerSecond;
    // "0.042s" comes to 1.008 frames and snaps to 1, while "0.33s" stays at 7.92.
    return std::abs(frames - std::round(frames)) < kSlackInFrames ? std::round(frames) : frames;
}

/// The height of a cubic Bézier curve from (0, 0) to (1, 1) at `x`.
double eased(const Numbers& controls, double x)
{
    const auto along = [](double first, double second, double t) {
        return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
    };
    // The controls are x1, y1, x2, y2. Halving the interval 30 times finds the curve's parameter
    // for `x`, and the same formula then gives the height there. This needs x to rise along the
    // curve, as it does with x1 and x2 from 0 to 1. Controls 0 0 1 1 give `x` back.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 30; ++i) {
        const double middle = (low + high) / 2;
        (along(controls[0], controls[2], middle) < x ? low : high) = middle;
    }
    return along(controls[1], controls[3], low);
}

/// The values of one animation element over its duration.
class Curve {
public:
    explicit Curve(Element animation) : animation_(animation), mode_(animation.text("calcMode", "linear"))
    {
        if (mode_ != "linear" && mode_ != "discrete" && mode_ != "spline")
            animation.fail("calcMode is linear, discrete or spline");
        // Values come first, because the default times and the number of splines depend on how
        // many there are.
        readValues();
        readTimes();
        splines_ = listOf(animation, "keySplines");
        const auto isSpline = [](const Numbers& controls) { return controls.size() == 4; };
        if (mode_ == "spline" && (splines_.size() + 1 != values_.size() || !std::ranges::all_of(splines_, isSpline)))
            animation.fail("keySplines takes four numbers for each step between two values");
    }

    /// `progress` runs from 0 to 1.
    Pose at(double progress) const
    {
        // Finds the first key time after `progress`; the value before it is the current one. The
        // search starts at the second time so that a value always precedes it. The small margin
        // lets a progress that rounding left just short of a key time count as having reached it.
        // Of two equal times the later wins, which makes a jump.
        const auto next = std::upper_bound(times_.begin() + 1, times_.end(), progress + 1e-4);
        const auto index = static_cast<std::size_t>(next - times_.begin()) - 1;
        Numbers value = values_[index];
        if (mode_ != "discrete" && next != times_.end()) {
            // With times 0, 0.5 and 1, a progress of 0.75 is halfway from the second value to the
            // third. The lower bound of 0 covers the margin above and a first key time that is
            // still to come.
            double part = std::max(0.0, (progress - times_[index]) / (*next - times_[index]));
            if (mode_ == "spline")
                part = eased(splines_[index], part);
            for (std::size_t i = 0; i < value.size(); ++i)
                value[i] = std::lerp(value[i], values_[index + 1][i], part);
        }
        if (fades())
            return {.alpha = std::clamp(value.front(), 0.0, 1.0)};
        return {transformFunction(animation_, type(), value)};
    }

    bool fades() const { return animation_.tag() == "animate"; }

private:
    std::string_view type() const { return animation_.text("type", "translate"); }

    void readValues()
    {
        // Only from and to can leave an empty list here, since listOf drops blank entries.
        values_ = animation_.has("values") ? listOf(animation_, "values")
                                           : std::vector{numbersIn(animation_, animation_.text("from")),
                                                         numbersIn(animation_, animation_.text("to"))};
        if (values_.empty() || std::ranges::any_of(values_, &Numbers::empty))
            animation_.fail("an animation needs values");
        // Short forms are written out, so that any two values can be mixed.
        for (Numbers& value : values_) {
            // Called only for its check: a wrong number of arguments must fail before the resizing
            // below pads or cuts it into a valid one.
            if (!fades())
                transformFunction(animation_, type(), value);
            // A rotation of 90 becomes 90 0 0, a translation of 5 becomes 5 0 and a scale of 2
            // becomes 2 2. Without this, mixing a short value with a long one would read past its
            // end.
            if (!fades() && type() == "rotate")
                value.resize(3);
            else if (fades() || type() == "translate" || type() == "scale")
                value.resize(2, type() == "scale" ? value.front() : 0);
        }
    }

    void readTimes()
    {
        for (const Numbers& time : listOf(animation_, "keyTimes"))
            times_.push_back(time.front());
        if (times_.empty()) {
            // Three linear values fall at 0, 1/2 and 1. Three discrete ones fall at 0, 1/3 and
            // 2/3, so that the last is also held for a third of the time. The minimum of 2 avoids
            // dividing by zero for a single value.
            const std::size_t steps =
                mode_ == "discrete" ? values_.size() : std::max<std::size_t>(values_.size(), 2) - 1;
            for (std::size_t i = 0; i < values_.size(); ++i)
                times_.push_back(static_cast<double>(i) / static_cast<double>(steps));
        }
        if (times_.size() != values_.size() || !std::ranges::is_sorted(times_))
            animation_.fail("keyTimes takes one time for each value, in rising order");
    }

    Element animation_;
    std::string_view mode_;
    std::vector<Numbers> values_;
    // Fractions of the duration, one for each value and never falling.
    Numbers times_;
    // In spline mode, entry i eases the step from value i to value i + 1.
    std::vector<Numbers> splines_;
};

Track trackOf(Element animation)
{
    const bool fades = animation.tag() == "animate" && animation.text("attributeName") == "opacity";
    if (!fades && animation.tag() != "animateTransform")
        animation.fail("only a transform or the opacity can be animated");
    const Curve curve(animation);
    const double begin = framesIn(animation, "begin");
    const double duration = framesIn(animation, "dur");
    if (duration <= 0)
        animation.fail("an animation needs a dur");

    if (animation.text("repeatCount") == "indefinite") {
        Track track{.delay = static_cast<int>(std::lround(begin)), .loops = true};
        // The pose at progress 1 is left out, because the loop starts over instead: 24 frames are
        // sampled from 0 to 23/24.
        const int frames = std::max(1, static_cast<int>(std::lround(duration)));
        // A loop may hold each of its poses for a few frames: those between cost next to nothing at rest.
        const int step = std::max(1, count(animation, "data-step"));
        for (int i = 0; i < frames; ++i)
            track.poses.push_back(curve.at(1.0 * (i - i % step) / frames));
        return track;
    }
    const int repeats = std::max(count(animation, "repeatCount"), 1);
    Track track{.delay = static_cast<int>(std::floor(begin))};
    // With begin 2.5 and a duration of 4, frames 2 to 6 are sampled at 0, 0.125, 0.375, 0.625 and
    // 0.875. A frame that starts before begin shows the first value.
    for (int frame = track.delay; frame < begin + repeats * duration; ++frame)
        track.poses.push_back(curve.at(std::fmod(std::max(frame - begin, 0.0) / duration, 1)));
    // The remainder above wraps to 0 at the end of each pass and never gives 1, so the final value
    // is added as a pose of its own.
    track.poses.push_back(curve.at(1));
    return track;
}

/// Several fades of one element take turns: each holds from its beginning until the next begins.
Track inTurn(std::vector<Track> fades)
{
    // Needs at least one fade. The order by delay keeps the sizes below from going negative, and
    // fades that begin together stay in document order.
    std::ranges::stable_sort(fades, {}, &Track::delay);
    Track all{.delay = fades.front().delay};
    for (const Track& fade : fades) {
        const Pose held = all.poses.empty() ? Pose{} : all.poses.back();
        // Cuts or extends what came before. After ten poses from frame 0, a fade at frame 6 keeps
        // six of them, and one at frame 15 repeats the tenth five times.
        all.poses.resize(static_cast<std::size_t>(fade.delay - all.delay), held);
        all.poses.insert(all.poses.end(), fade.poses.begin(), fade.poses.end());
    }
    return all;
}

} // namespace

// Wider than what trackOf accepts, so that a `set` or an `animateMotion` is refused with a message
// there rather than passed over.
bool isAnimation(Element element) { return element.tag().starts_with("animate") || element.tag() == "set"; }

Placement movementOf(Element element)
{
    Placement placement{.pose = {transformOf(element), number(element, "opacity", 1)}};
    std::vector<Track> fades;
    for (const Element child : element.children()) {
        if (!isAnimation(child))
            continue;
        Track track = trackOf(child);
        const bool isFade = child.tag() == "animate";
        // The values of a fade replace the element's own opacity, so that goes back to 1. An
        // animated transform is combined with the element's own, which the markup has to state if
        // there is one.
        if (isFade)
            placement.pose.alpha = 1;
        else if (child.text("additive") != "sum" && element.has("transform"))
            child.fail("an animated transform needs additive=\"sum\"");
        (isFade && !track.loops ? fades : placement.tracks).push_back(std::move(track));
    }
    if (!fades.empty())
        placement.tracks.push_back(inTurn(std::move(fades)));

    // The offset must apply before any other transform, and the right-hand factor of a product
    // applies first. Once there are tracks, putting it in the pose would place it outside the
    // animated transforms, so a last track of one pose carries it.
    if (element.tag() == "use" || element.has("data-field")) {
        const Matrix offset = Matrix::translation({number(element, "x", 0), number(element, "y", 0)});
        if (placement.tracks.empty())
            placement.pose.matrix = placement.pose.matrix * offset;
        else if (offset != Matrix{})
            placement.tracks.push_back({.poses = {{offset}}});
    }
    return placement;
}

} // namespace vel::importer
