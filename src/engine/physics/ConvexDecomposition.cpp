// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace engine {
namespace {

using Piece = std::vector<int>;

// Cuts an outline into convex pieces, held until the end as index lists into one cleaned,
// counter-clockwise corner array. decomposeConvex first turns a clockwise outline round, because
// earClip and isConvex take a positive turn for a convex corner. A convex outline is cut directly
// into a fan; any other goes through earClip and then merge, which joins triangles again to lower
// the number of pieces.
float turn(Vec2 o, Vec2 a, Vec2 b) {
    return cross(a - o, b - o);
}

// Straight within rounding: the sine of the angle at o below 1e-6.
bool isStraight(Vec2 o, Vec2 a, Vec2 b) {
    return std::abs(turn(o, a, b)) <= 1e-6f * (a - o).magnitude() * (b - o).magnitude();
}

std::vector<Vec2> cleaned(std::span<const Vec2> outline) {
    std::vector<Vec2> pts;
    for (Vec2 p : outline)
        if (pts.empty() || p != pts.back()) pts.push_back(p);
    while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    // Passes repeat until one removes nothing, since dropping a corner gives its neighbours new
    // edges and can make them straight in turn. A corner equal to a neighbour also counts as
    // straight (0 <= 0), so duplicates left by a removed spike go too.
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        for (std::size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            const std::size_t n = pts.size();
            if (isStraight(pts[i], pts[(i + n - 1) % n], pts[(i + 1) % n])) {
                // i stays where it is, because the next corner has moved into this place.
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return pts;
}

// The sign gives the winding: a counter-clockwise unit square yields 2, a clockwise one -2.
float twiceSignedArea(const std::vector<Vec2>& pts) {
    float a = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) a += cross(pts[i], pts[(i + 1) % pts.size()]);
    return a;
}

bool isConvex(const std::vector<Vec2>& pts, const Piece& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = pts[static_cast<std::size_t>(piece[(i + n - 1) % n])];
        const Vec2 o = pts[static_cast<std::size_t>(piece[i])];
        const Vec2 b = pts[static_cast<std::size_t>(piece[(i + 1) % n])];
        // A slight right turn within rounding passes, so nearly collinear corners do not block a
        // merge.
        if (turn(a, o, b) < 0 && !isStraight(o, a, b)) return false;
    }
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a corner that touches
// the cut blocks the ear.
bool insideOrOn(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}

// Triangles of a counter-clockwise outline by ear clipping. An outline that is not
// simple stops clipping where no ear is left.
std::vector<Piece> earClip(const std::vector<Vec2>& pts) {
    std::vector<Piece> triangles;
    std::vector<int> ring(pts.size());
    std::iota(ring.begin(), ring.end(), 0);
    auto at = [&](int i) { return pts[static_cast<std::size_t>(i)]; };
    // Each successful pass cuts one corner off: six corners take three passes, and the ring of
    // three left over is the fourth triangle.
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t k = 0; k < m && !clipped; ++k) {
            const int a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
            if (turn(at(a), at(b), at(c)) <= 0) continue;
            bool blocked = false;
            for (int v : ring) {
                if (v == a || v == b || v == c) continue;
                const Vec2 p = at(v);
                // Another corner at the same position as one of the ear's, as where an outline
                // touches itself, must not block it; insideOrOn would count it as inside.
                if (p == at(a) || p == at(b) || p == at(c)) continue;
                if (insideOrOn(p, at(a), at(b), at(c))) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (!clipped) break;
    }
    if (ring.size() == 3 && turn(at(ring[0]), at(ring[1]), at(ring[2])) > 0)
        triangles.push_back(ring);
    return triangles;
}

// Packs a directed edge with u in the high half, so 1→2 and 2→1 get different keys.
// Counter-clockwise neighbours run along their common edge in opposite directions, and merge finds
// them by this.
std::uint64_t edgeKey(int u, int v) {
    return std::uint64_t{static_cast<std::uint32_t>(u)} << 32 | static_cast<std::uint32_t>(v);
}

std::size_t indexOf(const Piece& p, int v) {
    return static_cast<std::size_t>(std::find(p.begin(), p.end(), v) - p.begin());
}

// a holds the edge u→v, b the edge v→u; the union runs v…u along a, then on along b.
Piece join(const Piece& a, const Piece& b, int u, int v) {
    Piece out;
    // Both ends of the shared edge occur in a and in b but only once in the union.
    out.reserve(a.size() + b.size() - 2);
    // With a = {0, 1, 2}, b = {0, 2, 3}, u = 2 and v = 0, a gives 0, 1, 2 and b adds only 3, for
    // {0, 1, 2, 3}.
    const std::size_t ia = indexOf(a, v);
    for (std::size_t k = 0; k < a.size(); ++k) out.push_back(a[(ia + k) % a.size()]);
    const std::size_t ib = indexOf(b, u);
    for (std::size_t k = 1; k + 1 < b.size(); ++k) out.push_back(b[(ib + k) % b.size()]);
    return out;
}

// Merges pieces across shared edges, in the order the edges appear, while the
// union stays convex and within the corner limit.
void merge(const std::vector<Vec2>& pts, std::vector<Piece>& pieces, std::size_t maxCorners) {
    std::unordered_map<std::uint64_t, std::size_t> owner;
    std::vector<std::pair<int, int>> shared;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Piece& piece = pieces[p];
        for (std::size_t k = 0; k < piece.size(); ++k) {
            const int u = piece[k], v = piece[(k + 1) % piece.size()];
            owner[edgeKey(u, v)] = p;
            // The pair is recorded when its second side turns up, so the first side is already in
            // owner.
            if (owner.contains(edgeKey(v, u))) shared.emplace_back(v, u);
        }
    }
    for (auto [u, v] : shared) {
        // Earlier merges change owners, so both sides are looked up afresh. Equal owners mean that
        // the pieces are already one.
        auto ia = owner.find(edgeKey(u, v)), ib = owner.find(edgeKey(v, u));
        if (ia == owner.end() || ib == owner.end() || ia->second == ib->second) continue;
        const std::size_t a = ia->second, b = ib->second;
        Piece joined = join(pieces[a], pieces[b], u, v);
        // Tested before anything is changed, so a refused union leaves pieces and owner as they
        // were.
        if (joined.size() > maxCorners || !isConvex(pts, joined)) continue;
        // The shared edge now lies inside the union and can no longer be a border. The other edges
        // of b pass to a below.
        owner.erase(ia);
        owner.erase(ib);
        const Piece& old = pieces[b];
        for (std::size_t k = 0; k < old.size(); ++k) {
            auto it = owner.find(edgeKey(old[k], old[(k + 1) % old.size()]));
            if (it != owner.end()) it->second = a;
        }
        pieces[a] = std::move(joined);
        // Emptied, not erased: owner holds positions in pieces, which must not shift until the
        // loop is over.
        pieces[b].clear();
    }
    std::erase_if(pieces, [](const Piece& p) { return p.empty(); });
}

}  // namespace

std::vector<std::vector<Vec2>> decomposeConvex(std::span<const Vec2> outline, int maxCorners) {
    std::vector<Vec2> pts = cleaned(outline);
    if (pts.size() < 3) return {};
    const float area = twiceSignedArea(pts);
    if (area == 0) return {};
    if (area < 0) std::reverse(pts.begin(), pts.end());
    // At least 3, which also keeps the fan's step of limit - 2 above zero.
    const std::size_t limit = static_cast<std::size_t>(std::max(maxCorners, 3));

    std::vector<Piece> pieces;
    Piece all(pts.size());
    std::iota(all.begin(), all.end(), 0);
    if (isConvex(pts, all)) {
        // A fan of pieces around the first corner.
        for (std::size_t first = 1; first + 1 < pts.size(); first += limit - 2) {
            // Ten corners with a limit of 8 give {0, 1, …, 7} and {0, 7, 8, 9}. Consecutive pieces
            // share corner 0 and one more, so each step advances by limit - 2.
            Piece p{0};
            for (std::size_t k = first; k < std::min(first + limit - 1, pts.size()); ++k)
                p.push_back(static_cast<int>(k));
            pieces.push_back(std::move(p));
        }
    } else {
        pieces = earClip(pts);
        merge(pts, pieces, limit);
    }

    std::vector<std::vector<Vec2>> out;
    out.reserve(pieces.size());
    for (const Piece& p : pieces) {
        std::vector<Vec2>& poly = out.emplace_back();
        for (int i : p) poly.push_back(pts[static_cast<std::size_t>(i)]);
    }
    return out;
}

}  // namespace engine
