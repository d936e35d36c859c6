/*
 * Keeps position, rotation and scale in one matrix and works them out from it when asked. Lengths
 * taken from the matrix have no sign, so `signs_` remembers the mirroring, and whatever changes an
 * axis must keep the two in step. Picking and pointer events build on the parent links.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/display/Stage.h"

#include <cmath>
#include <numbers>

namespace vel {
namespace {

const ClassRegistration<DisplayObject> registration("DisplayObject");

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// The axis (x, y), now `length` long, stretched to `wanted`; `upright` stands in for one that has collapsed.
Point stretched(Point axis, double length, double wanted, Point upright)
{
    // `length` carries the sign of the scale, so dividing by it undoes a mirror: axis (-2, 0) with
    // length -2 gives (1, 0), and a wanted 3 then gives (3, 0).
    const Point unit = length == 0 ? upright : Point{axis.x / length, axis.y / length};
    return {unit.x * wanted, unit.y * wanted};
}

} // namespace

Stage* DisplayObject::stage() { return enclosing<Stage>(); }

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::setMatrix(const Matrix& matrix)
{
    matrix_ = matrix;
    // A negative determinant means a mirror, which is booked on x. With a and d both -1 it is
    // positive, so that reads as a half turn with scales of 1.
    signs_ = {matrix.a * matrix.d < matrix.b * matrix.c ? -1.0 : 1.0, 1};
}

void DisplayObject::setPosition(Point position)
{
    setX(position.x);
    setY(position.y);
}

double DisplayObject::scaleX() const { return std::hypot(matrix_.a, matrix_.b) * signs_.x; }

double DisplayObject::scaleY() const { return std::hypot(matrix_.c, matrix_.d) * signs_.y; }

void DisplayObject::setScaleX(double scale)
{
    const Point axis = stretched({matrix_.a, matrix_.b}, scaleX(), scale, {1, 0});
    matrix_.a = axis.x;
    matrix_.b = axis.y;
    // Only now, since `scaleX()` above needed the old sign to find the direction.
    signs_.x = std::copysign(1, scale);
}

void DisplayObject::setScaleY(double scale)
{
    const Point axis = stretched({matrix_.c, matrix_.d}, scaleY(), scale, {0, 1});
    matrix_.c = axis.x;
    matrix_.d = axis.y;
    signs_.y = std::copysign(1, scale);
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

double DisplayObject::rotation() const
{
    // The sign takes the mirror out of the x axis: a = -1 with sign -1 reads as no turn, not as
    // 180 degrees.
    return std::atan2(matrix_.b * signs_.x, matrix_.a * signs_.x) / kRadiansPerDegree;
}

void DisplayObject::setRotation(double degrees)
{
    const double cos = std::cos(degrees * kRadiansPerDegree);
    const double sin = std::sin(degrees * kRadiansPerDegree);
    // The scales are read from the old matrix before it is replaced. The new axes stand at right
    // angles, so a skew is lost.
    matrix_ = {cos * scaleX(), sin * scaleX(), -sin * scaleY(), cos * scaleY(), x(), y()};
}

void DisplayObject::setWidth(double width)
{
    // The natural size leaves out the object's own scale: 50 units asked to be 100 give scale 2,
    // or -2 when mirrored. Without a natural width nothing changes.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(signs_.x * width / natural);
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(signs_.y * height / natural);
}

Matrix DisplayObject::worldMatrix() const { return parent_ ? parent_->worldMatrix() * matrix_ : matrix_; }

DisplayObject::Hit DisplayObject::pick(Point local)
{
    const bool touched = covers(local);
    return {touched, touched && mouseEnabled_ ? this : nullptr};
}

void DisplayObject::dispatchPointerEvent(EventType<PointerEvent> type, Point position)
{
    // The way up is fixed first, since a listener may take the target off the display.
    std::vector<DisplayObject*> path;
    for (DisplayObject* node = this; node; node = node->parent_)
        path.push_back(node);
    // One event serves the whole path, so `target` stays this object while ancestors hear of it.
    PointerEvent event{{.type = type.name, .target = this}, position};
    for (DisplayObject* node : path)
        node->deliver(event);
}

} // namespace vel
