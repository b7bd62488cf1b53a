// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every pair of overlapping boxes among many, found through a uniform grid:
// each box is listed in the cells it covers, and a pair is reported from the
// one cell that holds the lower left corner of the two boxes' common part, so
// once. The cells are as large as the boxes' mean side (more when the boxes
// spread far apart), so a box covers a few cells and a cell holds a few
// boxes: the cost grows with the number of boxes and of overlapping pairs,
// where a sweep along one axis also pays for every pair that only shares a
// column. Boxes touching at an edge overlap, as in Box2D's b2TestOverlap.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct GridBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class OverlapGrid {
public:
    // Calls pair(i, j) with i < j once for every two of `boxes` that overlap;
    // the order of the calls is fixed by the boxes alone.
    template <class Pair>
    void forEachOverlap(std::span<const GridBox> boxes, Pair&& pair) {
        place(boxes);
        for (std::size_t c = 0; c + 1 < cellStart_.size(); ++c) {
            const std::uint32_t* first = entries_.data() + cellStart_[c];
            const std::uint32_t* last = entries_.data() + cellStart_[c + 1];
            for (const std::uint32_t* a = first; a < last; ++a)
                for (const std::uint32_t* b = a + 1; b < last; ++b) {
                    const GridBox& p = boxes[*a];
                    const GridBox& q = boxes[*b];
                    if (p.minX > q.maxX || q.minX > p.maxX || p.minY > q.maxY || q.minY > p.maxY)
                        continue;
                    const float cornerX = p.minX > q.minX ? p.minX : q.minX;
                    const float cornerY = p.minY > q.minY ? p.minY : q.minY;
                    if (cellOf(cornerX, cornerY) != c) continue;
                    if (*a < *b)
                        pair(*a, *b);
                    else
                        pair(*b, *a);
                }
        }
    }

private:
    // Lists every box in the cells it covers, cell by cell (a counting sort).
    void place(std::span<const GridBox> boxes);
    int column(float x) const;
    int row(float y) const;
    std::size_t cellOf(float x, float y) const {
        return static_cast<std::size_t>(row(y)) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column(x));
    }

    float originX_ = 0, originY_ = 0, inverseCell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<std::uint32_t> cellStart_;  // per cell, then one past the last
    std::vector<std::uint32_t> entries_;    // box indices, cell by cell
    std::vector<std::uint32_t> fill_;       // scratch: where each cell's next entry goes
    struct Span {
        int column0, column1, row0, row1;
    };
    std::vector<Span> spans_;  // scratch: the cells each box covers
};

}  // namespace engine
