/*
 * Turns one symbol element into a tree of drawings and a set of picture jobs. The walk alternates
 * between add, which decides whether an element becomes a child of its own or joins the still
 * drawing around it, and addContent, which descends into it. Still shapes gather in the run of the
 * current Target; placing a child, a change of frames or the end of the container turns that run
 * into a picture, which keeps the stacking order. Context travels down by value, so that what an
 * element changes reaches its descendants but not its siblings, while the Target and FrameScope it
 * points to are shared.
 */
#include "importer/SymbolBuilder.h"

#include "importer/Animation.h"
#include "importer/Attributes.h"
#include "importer/Run.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace vel::importer {
namespace {

constexpr double kPixelsPerUnit = 2;
// How many uses may be followed inside one another before they count as a loop.
constexpr std::size_t kDeepestUse = 64;

/// The frames of a symbol, a named child or a timeline.
struct FrameScope {
    // Raised by enterFrames. A value above 1 is enough to make the owner of the scope a timeline.
    int last = 1;
    std::map<std::string, int, std::less<>> labels;
};

/// A container that is being filled.
struct Target {
    Drawing drawing;
    /// From its units to the symbol's.
    double scale = 1;
    Run run;
    // The frames common to all shapes of the run. Empty means that nothing limits them.
    FrameRanges runFrames;
};

/// What an element takes from those around it.
struct Context {
    Target* target = nullptr;
    FrameScope* scope = nullptr;
    Wrappers wrappers;
    /// What the wrappers amount to.
    Pose pose;
    FrameRanges frames;
    /// Inside a `data-hit`: where its shapes go.
    Run* hitArea = nullptr;
    std::size_t useDepth = 0;

    Context inside(const Wrapper& wrapper) const
    {
        // Matrices multiply with the outer one on the left, and opacities multiply too: 0.5 inside
        // 0.5 amounts to 0.25. Each call makes a new wrapper, so only shapes reached through the
        // same returned context share it.
        Context inner = *this;
        inner.wrappers.push_back(std::make_shared<Wrapper>(wrapper));
        inner.pose = {pose.matrix * wrapper.transform, pose.alpha * wrapper.opacity};
        return inner;
    }
};

/// The instant that `data-bake` paints.
struct Instant {
    int frame = 1;
    /// The frame of the nearest timeline, as opposed to a set of states.
    int timelineFrame = 1;
};

bool isGroup(Element element) { return element.tag() == "g" || element.tag() == "a"; }

bool isDrawn(Element element)
{
    static const std::set<std::string_view> shapes{"use",  "path",     "rect",    "circle", "ellipse",
                                                   "line", "polyline", "polygon", "text",   "svg"};
    if (element.tag() == "image")
        element.fail("the art is drawn: it takes no <image>");
    return (isGroup(element) || shapes.contains(element.tag())) && element.text("display") != "none";
}

bool isShape(Element element) { return !isGroup(element) && element.tag() != "use"; }

// Such an element starts a FrameScope, so its frames and labels stay out of the scope around it.
bool ownsFrames(Element element) { return element.has("data-name") || element.has("data-frames"); }

/// Whether it needs a container even if all it holds is one instance or field.
bool needsContainer(Element element)
{
    return element.has("data-frames") || element.has("data-rect") || element.has("data-button") ||
           element.has("data-state");
}

void checkVocabulary(Element element)
{
    static const std::set<std::string_view> known{"symbol", "rect", "name",  "frame", "label",  "frames", "once",
                                                  "hit",    "show", "bake",  "state", "button", "field",  "text",
                                                  "align",  "font", "input", "rows",  "outline"};
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        // Cuts off the prefix, so that "data-name" is looked up as "name". A misspelt attribute
        // thus stops the import instead of being ignored.
        if (name.starts_with("data-") && !known.contains(name.substr(name.find('-') + 1)))
            element.fail(std::string(name) + " means nothing");
    }
}

/// Narrows the context to the element's frames; false when that leaves none.
bool enterFrames(Element element, Context& context)
{
    // Empty ranges mean no limit, so an element without its own keeps those around it. Otherwise
    // the two lists are intersected: 1 to 5 and 8 to 12 inside 3 to 10 leave 3 to 5 and 8 to 10.
    // The scope still grows to 12, since the uncut range counts for its length.
    const FrameRanges own = framesOf(element);
    if (!own.empty()) {
        FrameRanges common = context.frames.empty() ? own : FrameRanges();
        for (const auto& inner : own) {
            context.scope->last = std::max(context.scope->last, inner.last);
            for (const auto& outer : context.frames) {
                if (inner.first <= outer.last && outer.first <= inner.last)
                    common.push_back({std::max(inner.first, outer.first), std::min(inner.last, outer.last)});
            }
        }
        if (common.empty())
            return false;
        context.frames = std::move(common);
    }
    if (element.has("data-label")) {
        if (context.frames.empty())
            element.fail("data-label needs a data-frame");
        // The label marks the earliest frame left after narrowing. When a label occurs twice in a
        // scope, the first one met stays.
        context.scope->labels.emplace(element.text("data-label"),
                                      std::ranges::min(context.frames, {}, &Placement::Frames::first).first);
    }
    return true;
}

bool hasFrames(const Placement& placement) { return !placement.frames.empty(); }

/// Decides what kind of container a filled drawing is. `scope` is null unless the frames inside it are its own.
void settleKind(Drawing& drawing, Element element, FrameScope* scope)
{
    const int declared = count(element, "data-frames");
    // The drawing has a scope of its own, so frames, labels or a declared count make it a
    // timeline. Only a declared count makes it play; otherwise its length is the highest frame
    // used inside.
    if (scope && (declared > 0 || scope->last > 1 || !scope->labels.empty())) {
        if (drawing.kind == Drawing::Kind::Button)
            element.fail("a button has no frames of its own: put it in a group that has them");
        drawing.kind = Drawing::Kind::Timeline;
        drawing.frameCount = declared > 0 ? declared : scope->last;
        drawing.labels = std::move(scope->labels);
        drawing.plays = declared > 0;
        drawing.once = element.has("data-once");
    } else if (!scope && drawing.kind == Drawing::Kind::Button) {
        // A button keeps its children by state, so a child that also has frames is wrapped in a
        // following timeline. The copy inside keeps the frames, and the new child carries just the
        // states. The copy has to be made before the child is overwritten.
        for (Placement& child : drawing.children) {
            if (hasFrames(child)) {
                const Drawing follower{.kind = Drawing::Kind::Timeline, .children = {child}, .follows = true};
                child = {.drawing = std::make_shared<Drawing>(follower), .states = child.states};
            }
        }
    } else if (!scope && std::ranges::any_of(drawing.children, hasFrames)) {
        // Its children use frames of a scope further out, so it follows that one instead of
        // counting for itself.
        drawing.kind = Drawing::Kind::Timeline;
        drawing.follows = true;
    }
}

class SymbolBuilder {
public:
    SymbolBuilder(Sources& sources, Element symbol) : sources_(sources), symbol_(symbol) {}

    // Can be called only on an rvalue, because it moves the result out and leaves the builder
    // spent.
    BuiltSymbol build() &&
    {
        checkVocabulary(symbol_);
        FrameScope scope;
        Target target = targetFor(symbol_, 1);
        const Context context{.target = &target, .scope = &scope};
        Placement own = movementOf(symbol_);
        // The symbol's own transform is dropped here, but its opacity still applies: through a
        // wrapper when it stands still, or through the placement when it moves.
        own.pose.matrix = {};
        if (own.tracks.empty()) {
            addContent(symbol_, context.inside({.opacity = own.pose.alpha}));
        } else {
            // Code places the symbol itself, so what moves is a group inside it.
            Target moving{.scale = own.peakScale()};
            addContent(symbol_, {.target = &moving, .scope = &scope});
            // The moving group gets no scope of its own. Its frames were counted in the symbol's
            // scope, which goes to the last finish below.
            own.drawing = std::make_shared<Drawing>(finish(moving, symbol_, nullptr));
            place(std::move(own), context);
        }
        built_.drawing = finish(target, symbol_, &scope);
        return std::move(built_);
    }

private:
    static Target targetFor(Element element, double scale)
    {
        const auto kind = element.has("data-button") ? Drawing::Kind::Button : Drawing::Kind::Group;
        return {.drawing = {.kind = kind, .rect = rectOf(element)}, .scale = scale};
    }

    Drawing finish(Target& target, Element element, FrameScope* scope)
    {
        // The last run has to become a child first, since settleKind looks at the frames of the
        // children.
        endRun(target);
        settleKind(target.drawing, element, scope);
        return std::move(target.drawing);
    }

    /// The symbol of which the element is a live instance, or none.
    Element instanced(Element element)
    {
        // A use with data-bake is painted into the picture, so it does not count as live even when
        // it names a symbol.
        const Element target =
            element.tag() == "use" && !element.has("data-bake") ? sources_.target(element) : Element{};
        return target && target.has("data-symbol") ? target : Element{};
    }

    void add(Element element, Context context)
    {
        if (!isDrawn(element))
            return;
        checkVocabulary(element);
        if (!enterFrames(element, context))
            return;
        if (element.has("data-state") && context.target->drawing.kind != Drawing::Kind::Button)
            element.fail("data-state belongs on a child of a data-button");

        Placement placement = movementOf(element);
        const bool isObject = element.has("data-field") || instanced(element);
        // Whatever is live, named, moving or in need of a container becomes a separate child. The
        // rest goes into the current run, with its pose kept as wrappers.
        if (isObject || needsContainer(element) || element.has("data-name") || !placement.tracks.empty()) {
            placement.name = element.text("data-name");
            placement.states = statesOf(element);
            placement.pose = {context.pose.matrix * placement.pose.matrix, context.pose.alpha * placement.pose.alpha};
            if (isObject && !needsContainer(element))
                fillObject(placement, element, context);
            else
                fillContainer(placement, element, context);
            place(std::move(placement), context);
        } else if (isShape(element) && !element.has("data-hit")) {
            addShape({context.wrappers, element}, context);
        } else {
            addContent(element, context, placement.pose);
        }
    }

    /// Adds what the element draws, in that pose instead of its own.
    void addContent(Element element, Context context, const Pose& pose = {})
    {
        // A shape brings its own attributes to the run, so its wrapper carries only the pose;
        // naming the element there as well would apply them twice. For the same reason the shape
        // is added below as already placed.
        context = context.inside({isShape(element) ? Element{} : element, pose.matrix, pose.alpha});
        // Shapes below a data-hit gather here instead of in the run of the target. The pointer in
        // the context is good only during this call, which is as long as the descent lasts.
        Run hitArea;
        if (element.has("data-hit"))
            context.hitArea = &hitArea;

        if (element.has("data-field") || instanced(element)) {
            Placement placement{.pose = context.pose};
            fillObject(placement, element, context);
            place(std::move(placement), context);
        } else if (isShape(element)) {
            addShape({context.wrappers, element, true}, context);
        } else if (element.has("data-bake")) {
            bakeContent(element, context, {});
        } else if (element.tag() == "use") {
            const Element original = follow(element, context);
            add(original, context);
        } else {
            for (const Element child : element.children())
                add(child, context);
        }
        // It shows nothing, so it need not interrupt the run around it.
        addPicture(*context.target, hitArea, context.frames, true);
    }

    Element follow(Element use, Context& context)
    {
        // The depth belongs to this branch of the walk, so many uses side by side do not add up.
        // The 65th one nested inside the others fails, which ends a cycle before the stack runs
        // out.
        if (++context.useDepth > kDeepestUse)
            use.fail("this <use> leads back to itself");
        return sources_.target(use);
    }

    /// Makes the placement a text field or an instance of a symbol.
    void fillObject(Placement& placement, Element element, const Context& context)
    {
        // An instance refers to its symbol by id and holds no drawing. The list of instances may
        // name the same symbol more than once.
        if (const Element symbol = instanced(element)) {
            placement.symbol = symbol.text("id");
            placement.show = count(element, "data-show");
            built_.instances.push_back(symbol);
            return;
        }
        // Outermost first, like the wrappers. Wrappers that stand for a mere change of coordinates
        // give an empty Element here.
        std::vector<Element> ancestors;
        for (const auto& wrapper : context.wrappers)
            ancestors.push_back(wrapper->element);
        placement.drawing = std::make_shared<Drawing>(Drawing{
            .kind = Drawing::Kind::Field, .field = std::make_shared<Drawing::Field>(fieldOf(element, ancestors))});
    }

    void fillContainer(Placement& placement, Element element, const Context& outer)
    {
        // The determinant, a times d less b times c, is the factor by which areas change. scale(2,
        // 0) makes it zero.
        if (placement.pose.matrix.a * placement.pose.matrix.d == placement.pose.matrix.b * placement.pose.matrix.c)
            element.fail("its transform leaves it no area");
        FrameScope scope;
        Target target = targetFor(element, outer.target->scale * placement.peakScale());
        // The content starts with an identity pose and no frame limit, since the placement already
        // carries the pose and place adds the frames. The scale multiplies on the way down: a peak
        // of 1.5 inside a scale of 2 gives 3, so pictures are fine enough for their largest
        // showing.
        addContent(element, {.target = &target,
                             .scope = ownsFrames(element) ? &scope : outer.scope,
                             .wrappers = seenFrom(outer.wrappers, placement.pose.matrix),
                             .useDepth = outer.useDepth});
        placement.drawing = std::make_shared<Drawing>(finish(target, element, ownsFrames(element) ? &scope : nullptr));

        // A named copy of a timeline or a button is that timeline or button.
        if (element.tag() != "use" || placement.name.empty() || needsContainer(element) || !placement.tracks.empty() ||
            placement.drawing->kind != Drawing::Kind::Group || placement.drawing->children.size() != 1)
            return;
        const Element original = sources_.target(element);
        // The container made for the copy is taken away again: the placement keeps its name but
        // takes over the only child's drawing and tracks, with both poses combined. Code that
        // looks up the name then meets the timeline or button itself and not a group around it.
        const Placement only = placement.drawing->children.front();
        if ((original.has("data-frames") || original.has("data-button")) && !element.has("data-bake")) {
            placement.drawing = only.drawing;
            placement.pose = {placement.pose.matrix * only.pose.matrix, placement.pose.alpha * only.pose.alpha};
            placement.tracks = only.tracks;
        }
    }

    void bake(Element element, const Context& context, Instant instant, bool isSymbol)
    {
        // A button is painted at rest, so children that lack the up state are left out, as are hit
        // areas, fields and whatever does not exist on the chosen frame.
        const bool atRest = !element.has("data-state") || (statesOf(element) & ButtonUp);
        Placement placement = movementOf(element);
        placement.frames = framesOf(element);
        if (!isDrawn(element) || element.has("data-hit") || element.has("data-field") || !atRest ||
            !placement.existsOn(instant.frame))
            return;
        if (isSymbol)
            placement.pose.matrix = {};
        // The pose is taken before the instant changes below, because an element moves in the time
        // of its parent, while its children may count frames of their own.
        const Pose pose = placement.poseOn(instant.timelineFrame, 0);
        // Inside a new scope the frame goes back to 1. The timeline frame does so only for
        // data-frames; a merely named child passes it on. A symbol is excepted, as bakeContent has
        // already chosen its instant.
        if (!isSymbol && ownsFrames(element))
            instant = {.timelineFrame = element.has("data-frames") ? 1 : instant.timelineFrame};

        Context inner = context.inside({isShape(element) ? Element{} : element, pose.matrix, pose.alpha});
        // A live container would limit its pictures to this rectangle. Painted into a larger
        // picture, it needs a clip instead.
        if (element.has("data-rect"))
            inner = inner.inside({.clip = rectOf(element)});
        bakeContent(element, inner, instant);
    }

    void bakeContent(Element element, Context context, Instant instant)
    {
        if (isShape(element)) {
            addShape({context.wrappers, element, true}, context);
        } else if (element.tag() == "use") {
            const Element target = follow(element, context);
            // A data-show of 3 gives frame 3 in either case, but timeline frame 3 only if the
            // target has data-frames, and 1 otherwise. Any other use keeps the instant around it.
            if (target.has("data-symbol") || element.has("data-show")) {
                const int frame = std::max(count(element, "data-show"), 1);
                instant = {frame, target.has("data-frames") ? frame : 1};
            }
            bake(target, context, instant, target.has("data-symbol"));
        } else {
            for (const Element child : element.children())
                bake(child, context, instant, false);
        }
    }

    void addShape(Run::Shape shape, const Context& context)
    {
        Target& target = *context.target;
        if (context.hitArea) {
            context.hitArea->add(std::move(shape));
            return;
        }
        // A picture appears and disappears as a whole, so shapes with different frames cannot
        // share a run.
        if (target.runFrames != context.frames) {
            endRun(target);
            target.runFrames = context.frames;
        }
        target.run.add(std::move(shape));
    }

    void place(Placement placement, const Context& context)
    {
        // The shapes met so far lie below this child, so their picture has to be added first.
        endRun(*context.target);
        placement.frames = context.frames;
        context.target->drawing.children.push_back(std::move(placement));
    }

    // The exchange leaves an empty run behind, so ending a run twice adds nothing.
    void endRun(Target& target) { addPicture(target, std::exchange(target.run, {}), target.runFrames, false); }

    void addPicture(Target& target, const Run& run, const FrameRanges& frames, bool hitArea)
    {
        if (run.empty())
            return;
        // In steps, so that nearly equal scales share their pictures.
        constexpr double kSteps = 8;
        // A target scale of 1.3 gives 2 * 1.3 * 8 = 20.8 steps, rounded up to 21, so 2.625. The
        // small subtraction keeps a product that rounding lifts just above 16 from becoming 17,
        // and the lower bound keeps the scale at one step, 0.125, or more.
        PictureJob job{.svg = run.svg(sources_, *symbol_.file, hitArea),
                       .scale = std::max(1.0, std::ceil(kPixelsPerUnit * target.scale * kSteps - 1e-3)) / kSteps,
                       .limit = target.drawing.rect,
                       .hitArea = hitArea};
        // The digest has to be taken before the job is moved away. Equal jobs have one entry in
        // the map, which keeps the origin of the first, while each run still gets its own child.
        const std::string digest = job.digest();
        built_.pictures.try_emplace(digest, BuiltSymbol::Picture{std::move(job), run.first()});
        const Drawing picture{.kind = Drawing::Kind::Picture,
                              .picture = std::make_shared<Drawing::Picture>(digest, PictureShape{})};
        target.drawing.children.push_back({.drawing = std::make_shared<Drawing>(picture), .frames = frames});
    }

    Sources& sources_;
    Element symbol_;
    BuiltSymbol built_;
};

} // namespace

BuiltSymbol buildSymbol(Sources& sources, Element symbol) { return SymbolBuilder(sources, symbol).build(); }

} // namespace vel::importer
