#pragma once

#include "importer/Sources.h"
#include "runtime/core/Geometry.h"

#include <optional>

namespace vel::importer {

/// A group around a shape: a `<g>` or `<use>` of the source, or just a change of coordinates.
struct Wrapper {
    /// Gives it its presentation attributes, if there is one.
    Element element;
    Matrix transform;
    double opacity = 1;
    std::optional<Rect> clip;
};

/// Outermost first. Shapes that share a wrapper are drawn in one group, and so under one filter.
using Wrappers = std::vector<std::shared_ptr<const Wrapper>>;

/// The wrappers as something inside them sees them, whose own coordinates `inner` maps to those around them all. They
/// pass on all but their opacity, and leave out what would keep equal drawings in different places from being equal.
Wrappers seenFrom(const Wrappers& wrappers, const Matrix& inner);

/// Still drawing that becomes one picture.
class Run {
public:
    struct Shape {
        Wrappers wrappers;
        Element element;
        /// Its transform and opacity have been taken over by a wrapper or a container.
        bool placed = false;
    };

    bool empty() const { return shapes_.empty(); }
    void add(Shape shape) { shapes_.push_back(std::move(shape)); }
    Element first() const { return shapes_.front().element; }

    /// The content of an `<svg>` that needs no other file. Equal drawings give equal text, whatever their files and
    /// ids. As a `silhouette`, every shape is solid.
    std::string svg(Sources& sources, const SourceFile& home, bool silhouette) const;

private:
    std::vector<Shape> shapes_;
};

} // namespace vel::importer
