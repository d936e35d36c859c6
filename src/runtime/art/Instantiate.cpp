/*
 * Builds display objects from drawings. The overload for a drawing picks the object's type by
 * kind, while the one for a placement creates a child and then applies its name, pose, input
 * setting, held frame and motion. A placement holds either its own drawing or the name of a
 * symbol, which is created through its registered class. That class's factory leads back to the
 * first overload.
 */
#include "runtime/art/Instantiate.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/art/Field.h"
#include "runtime/art/Picture.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Motion.h"
#include "runtime/text/TextField.h"

namespace vel {
namespace {

/// Shows one picture of the art.
class Shape : public DisplayObject {
public:
    explicit Shape(std::shared_ptr<const Drawing::Picture> picture) : picture_(std::move(picture)) {}

    Rect localBounds() const override { return picture_->area(); }
    bool covers(Point local) const override { return picture_->shape().mask.covers(picture_->area(), local); }
    // A hit area has no pixels and so gives no artwork, yet covers() still answers for it from the
    // mask.
    std::shared_ptr<const Artwork> artwork() override { return picture_->shape().pixelCount > 0 ? picture_ : nullptr; }

private:
    std::shared_ptr<const Drawing::Picture> picture_;
};

const ClassRegistration<Shape, DisplayObject> registration("Shape");

bool isControl(const Drawing& drawing)
{
    // Kinds that need taps even when the art gives them no name.
    return drawing.kind == Drawing::Kind::Button || (drawing.field && drawing.field->input);
}

} // namespace

Ref<DisplayObject> instantiate(const Drawing& drawing)
{
    switch (drawing.kind) {
    case Drawing::Kind::Picture:
        return make<Shape>(drawing.picture);
    case Drawing::Kind::Field:
        if (drawing.field->rich)
            return make<RichTextField>(*drawing.field);
        return make<TextField>(*drawing.field);
    case Drawing::Kind::Timeline:
        return make<Clip>(drawing);
    case Drawing::Kind::Button:
        return make<Button>(drawing);
    case Drawing::Kind::Group:
        break;
    }
    return make<Container>(drawing);
}

Ref<DisplayObject> instantiate(const Placement& placement)
{
    // The drawing is needed below even for a symbol, to tell whether it is a control. The library
    // keeps it, so the factory gets the same one without a second read.
    const Drawing& drawing = placement.drawing ? *placement.drawing : ArtLibrary::drawing(placement.symbol);
    Ref<DisplayObject> child =
        placement.drawing ? instantiate(drawing) : ClassRef::named(placement.symbol).create<DisplayObject>();
    child->setName(placement.name);
    child->setMatrix(placement.pose.matrix);
    child->setAlpha(placement.pose.alpha);
    // This also applies to unnamed pictures and to text that takes no input. A named child keeps
    // its input setting, whatever its kind.
    if (placement.name.empty() && !isControl(drawing))
        child->setMouseEnabled(false);
    if (auto* clip = dynamic_cast<Clip*>(child.get()); clip && placement.show > 0)
        clip->gotoAndStop(placement.show);
    if (!placement.tracks.empty())
        Motion::start(*child, placement);
    return child;
}

} // namespace vel
