// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/OverlapGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cells per box at most, so that a sparse field does not make a vast grid.
constexpr double kMaxCellsPerBox = 4;

}  // namespace

// Sorts boxes into a uniform grid stored flat: entries_ holds box indices cell by cell, row after
// row, and cellStart_ tells where each cell's run begins. place picks a cell size from the mean
// box side, counts the boxes per cell, sums the counts into starts and then writes the indices.
// column and row clamp to the border cells, so a box on the far edge still gets a cell.
int OverlapGrid::column(float x) const {
    const float at = (x - originX_) * inverseCell_;
    // Clamped before the cast, because converting a float outside int's range is undefined.
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(columns_ - 1)));
}

int OverlapGrid::row(float y) const {
    const float at = (y - originY_) * inverseCell_;
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(rows_ - 1)));
}

void OverlapGrid::place(std::span<const GridBox> boxes) {
    cellStart_.assign(1, 0);
    entries_.clear();
    columns_ = rows_ = 1;
    if (boxes.empty()) return;
    double minX = boxes[0].minX, minY = boxes[0].minY, maxX = boxes[0].maxX, maxY = boxes[0].maxY;
    double sides = 0;
    for (const GridBox& b : boxes) {
        minX = std::min<double>(minX, b.minX), minY = std::min<double>(minY, b.minY);
        maxX = std::max<double>(maxX, b.maxX), maxY = std::max<double>(maxY, b.maxY);
        sides += std::max(0.0f, b.maxX - b.minX) + std::max(0.0f, b.maxY - b.minY);
    }
    // The lower bound avoids a zero area or division by zero when the boxes are points or lie on
    // one line.
    const double width = std::max(maxX - minX, 1e-3), height = std::max(maxY - minY, 1e-3);
    double cell = std::max(sides / (2.0 * static_cast<double>(boxes.size())), 1e-3);
    // A hundred boxes of side 1 spread over 1000 × 1000 would need a million cells; with 400
    // allowed, the cell grows to 50 and the grid is 20 × 20.
    const double cellsAllowed = kMaxCellsPerBox * static_cast<double>(boxes.size());
    if (width / cell * (height / cell) > cellsAllowed)
        cell = std::sqrt(width * height / cellsAllowed);
    originX_ = static_cast<float>(minX);
    originY_ = static_cast<float>(minY);
    inverseCell_ = static_cast<float>(1.0 / cell);
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cell)));

    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    fill_.assign(cells + 1, 0);
    spans_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const GridBox& b = boxes[i];
        Span& s = spans_[i];
        s = {column(b.minX), column(b.maxX), row(b.minY), row(b.maxY)};
        for (int r = s.row0; r <= s.row1; ++r) {
            // The extra 1 stores each count one slot late, ready for the running sum.
            std::uint32_t* cell =
                fill_.data() + 1 + static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_);
            for (int c = s.column0; c <= s.column1; ++c) ++cell[c];
        }
    }
    // Counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: each cell's start, then the
    // total.
    for (std::size_t c = 0; c < cells; ++c) fill_[c + 1] += fill_[c];
    // Copied before the second pass, which uses fill_ as write positions and moves them on.
    cellStart_.assign(fill_.begin(), fill_.end());
    entries_.resize(cellStart_.back());
    // Going through the boxes in order leaves the indices within each cell ascending.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Span& s = spans_[i];
        for (int r = s.row0; r <= s.row1; ++r) {
            std::uint32_t* cell =
                fill_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_);
            for (int c = s.column0; c <= s.column1; ++c)
                entries_[cell[c]++] = static_cast<std::uint32_t>(i);
        }
    }
}

}  // namespace engine
