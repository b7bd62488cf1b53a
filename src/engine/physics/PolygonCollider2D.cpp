// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

// Keeps the outlines as they were set and works out their convex pieces only when shapes are next
// built. Both setters mark the pieces stale before calling shapeChanged(), so a rebuild started by
// that call already sees the new outlines. buildShapes() refills the cache when it is stale, then
// emits each piece.
PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> path) {
    paths_.push_back(std::move(path));
}

void PolygonCollider2D::setPathCount(std::size_t count) {
    if (count == paths_.size()) return;
    paths_.resize(count);
    piecesMade_ = false;
    shapeChanged();
}

void PolygonCollider2D::setPath(std::size_t index, std::vector<Vec2> points) {
    // With two paths, index 2 adds a third and index 3 throws.
    if (index > paths_.size()) throw std::out_of_range("PolygonCollider2D::setPath: no such path");
    if (index == paths_.size())
        paths_.push_back(std::move(points));
    else
        paths_[index] = std::move(points);
    piecesMade_ = false;
    shapeChanged();
}

void PolygonCollider2D::buildShapes(ShapeSink& sink) const {
    if (!piecesMade_) {
        pieces_.clear();
        for (const auto& path : paths_)
            for (auto& piece : decomposeConvex(path)) pieces_.push_back(std::move(piece));
        piecesMade_ = true;
    }
    // Added on the way out and not kept in the pieces, so a new offset needs no new split.
    const Vec2 o = offset();
    std::array<Vec2, 8> corners;
    for (const auto& piece : pieces_) {
        const std::size_t n = std::min(piece.size(), corners.size());
        for (std::size_t i = 0; i < n; ++i) corners[i] = piece[i] + o;
        sink.polygon(std::span<const Vec2>(corners.data(), n));
    }
}

}  // namespace engine
