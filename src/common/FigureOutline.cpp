// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FigureOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vec2;

namespace {

constexpr float kTwoPi = 2 * engine::kPi;

// Every shape is a chain of circles that the outline runs around in turn,
// joined by their common tangents: a positive radius is a bulge (the outline
// turns left around it), a negative one a hollow (it turns right). Rounded
// corners, lobes, petals and the notches between them are all such circles,
// so the outline is smooth everywhere.
struct Circle {
    Vec2 centre;
    float radius;
};

// One stretch of the outline: an arc of a chain circle, then the tangent line
// to the next circle.
struct Stretch {
    Vec2 centre;
    float arcRadius;  // absolute
    float startAngle;
    float sweep;  // signed, radians
    Vec2 lineFrom, lineTo;
};

// Extra length counted per radian of bending, so that sampling puts more
// points where the outline bends. In units of the unit box.
constexpr float kBendWeight = 0.08f;

Vec2 leftNormal(Vec2 v) {
    return {-v.y, v.x};
}
Vec2 normalised(Vec2 v) {
    return v / v.magnitude();
}
Vec2 onCircle(Vec2 centre, float radius, float angle) {
    return centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

// The left normal of the tangent line that leaves circle a and reaches circle
// b, travelling forwards, each on the side its signed radius says.
Vec2 tangentNormal(const Circle& a, const Circle& b) {
    const Vec2 between = b.centre - a.centre;
    const Vec2 along = normalised(between);
    const float k = std::clamp((b.radius - a.radius) / between.magnitude(), -1.0f, 1.0f);
    return along * k + leftNormal(along) * std::sqrt(1 - k * k);
}

std::vector<Stretch> stretchesOf(const std::vector<Circle>& chain) {
    if (chain.size() == 1) {
        const Circle& c = chain.front();
        const Vec2 bottom = onCircle(c.centre, std::abs(c.radius), -engine::kPi / 2);
        return {{c.centre, std::abs(c.radius), -engine::kPi / 2, kTwoPi, bottom, bottom}};
    }
    const std::size_t n = chain.size();
    std::vector<Vec2> normals(n);  // normals[i]: tangent from circle i to circle i + 1
    for (std::size_t i = 0; i < n; ++i) normals[i] = tangentNormal(chain[i], chain[(i + 1) % n]);

    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i < n; ++i) {
        const Circle& c = chain[i];
        const Circle& next = chain[(i + 1) % n];
        const Vec2 in = normals[(i + n - 1) % n], out = normals[i];
        // The heading turns with the normal; a bulge turns left, a hollow right.
        float turn = std::atan2(engine::cross(in, out), engine::dot(in, out));
        if (c.radius > 0 && turn <= 0) turn += kTwoPi;
        if (c.radius < 0 && turn >= 0) turn -= kTwoPi;
        const Vec2 arcStart = c.centre - in * c.radius;
        stretches.push_back({c.centre, std::abs(c.radius),
                             std::atan2(arcStart.y - c.centre.y, arcStart.x - c.centre.x), turn,
                             c.centre - out * c.radius, next.centre - out * next.radius});
    }
    return stretches;
}

struct Box {
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    void add(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

// Exact bounds: the ends of every line, plus every arc's ends and the points
// where it crosses an axis direction.
Box boundsOf(const std::vector<Stretch>& stretches) {
    Box box;
    for (const Stretch& s : stretches) {
        box.add(s.lineFrom);
        box.add(s.lineTo);
        const float lo = std::min(s.startAngle, s.startAngle + s.sweep);
        const float hi = std::max(s.startAngle, s.startAngle + s.sweep);
        box.add(onCircle(s.centre, s.arcRadius, lo));
        box.add(onCircle(s.centre, s.arcRadius, hi));
        for (float a = std::ceil(lo / (engine::kPi / 2)) * (engine::kPi / 2); a < hi;
             a += engine::kPi / 2)
            box.add(onCircle(s.centre, s.arcRadius, a));
    }
    return box;
}

// Moves and scales the chain so that its outline fills the unit box along its
// longer side, centred on the origin.
std::vector<Circle> fitToUnitBox(std::vector<Circle> chain) {
    const Box box = boundsOf(stretchesOf(chain));
    const Vec2 middle = (box.min + box.max) * 0.5f;
    const float scale = 1 / std::max(box.max.x - box.min.x, box.max.y - box.min.y);
    for (Circle& c : chain) c = {(c.centre - middle) * scale, c.radius * scale};
    return chain;
}

// Corners of a counter-clockwise polygon rounded by circles of the given
// radius, each tangent to the corner's two edges: inside at a convex corner,
// outside (a hollow) at a reflex one.
std::vector<Circle> roundedPolygon(const std::vector<Vec2>& corners,
                                   const std::vector<float>& radii) {
    const std::size_t n = corners.size();
    std::vector<Circle> chain;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 v = corners[i];
        const Vec2 toPrev = normalised(corners[(i + n - 1) % n] - v);
        const Vec2 toNext = normalised(corners[(i + 1) % n] - v);
        const float halfAngle = std::acos(std::clamp(engine::dot(toPrev, toNext), -1.0f, 1.0f)) / 2;
        const Vec2 bisector = normalised(toPrev + toNext);
        const bool convex =
            engine::cross(v - corners[(i + n - 1) % n], corners[(i + 1) % n] - v) > 0;
        chain.push_back(
            {v + bisector * (radii[i] / std::sin(halfAngle)), convex ? radii[i] : -radii[i]});
    }
    return chain;
}

// Corners on circles around the origin, counter-clockwise from `firstAngle`
// (degrees), taking the radii in turn (one radius: a regular polygon; two: a star).
std::vector<Vec2> cornersAround(int count, float firstAngle, const std::vector<float>& radii) {
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) {
        const float angle = firstAngle * engine::kDeg2Rad + i * kTwoPi / count;
        corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * radii[i % radii.size()]);
    }
    return corners;
}

std::vector<Circle> heartChain() {
    const float lobe = 0.56f, lobeX = 0.48f, lobeY = 0.28f;
    const float notch = 0.12f;
    // The notch circle touches both lobes from above.
    const float notchY = lobeY + std::sqrt((lobe + notch) * (lobe + notch) - lobeX * lobeX);
    return {{{0, -0.78f}, 0.2f},
            {{lobeX, lobeY}, lobe},
            {{0, notchY}, -notch},
            {{-lobeX, lobeY}, lobe}};
}

// A bent capsule: two round ends on an arc around a point above, joined by a
// wide belly below and a hollow above.
std::vector<Circle> beanChain() {
    const float bend = 1.1f, half = 0.65f, reach = 36 * engine::kDeg2Rad;
    const Vec2 end(std::sin(reach) * bend, -std::cos(reach) * bend);
    return {{{0, 0}, bend + half}, {end, half}, {{0, 0}, -(bend - half)}, {{-end.x, end.y}, half}};
}

std::vector<Circle> flowerChain() {
    const int petals = 6;
    const float reach = 0.64f, petal = 0.36f, notch = 0.1f;
    const float halfStep = engine::kPi / petals;
    // The notch circle touches both neighbouring petals from outside.
    const float notchReach =
        reach * std::cos(halfStep) +
        std::sqrt((petal + notch) * (petal + notch) - std::pow(reach * std::sin(halfStep), 2.0f));
    std::vector<Circle> chain;
    for (int i = 0; i < petals; ++i) {
        const float angle = engine::kPi / 2 + 2 * i * halfStep;
        chain.push_back({Vec2(std::cos(angle), std::sin(angle)) * reach, petal});
        chain.push_back(
            {Vec2(std::cos(angle + halfStep), std::sin(angle + halfStep)) * notchReach, -notch});
    }
    return chain;
}

std::vector<Circle> chainOf(FigureType type) {
    switch (type) {
        case FigureType::Circle:
            return {{{0, 0}, 0.5f}};
        case FigureType::Heart:
            return heartChain();
        case FigureType::Triangle:
            return roundedPolygon(cornersAround(3, 90, {1}), {0.34f, 0.34f, 0.34f});
        case FigureType::Square:
            return roundedPolygon(cornersAround(4, 45, {1}), {0.3f, 0.3f, 0.3f, 0.3f});
        case FigureType::Star:
            return roundedPolygon(
                cornersAround(10, 90, {1, 0.55f}),
                {0.16f, 0.12f, 0.16f, 0.12f, 0.16f, 0.12f, 0.16f, 0.12f, 0.16f, 0.12f});
        case FigureType::Bean:
            return beanChain();
        case FigureType::Flower:
            return flowerChain();
    }
    return {};
}

// The outline as arcs and lines in order, each with its share of the
// sampling measure: length, plus kBendWeight per radian on arcs.
struct Piece {
    const Stretch* stretch;
    bool isArc;
    float measure;

    Vec2 at(float u) const {
        const Stretch& s = *stretch;
        return isArc ? onCircle(s.centre, s.arcRadius, s.startAngle + s.sweep * u)
                     : lerp(s.lineFrom, s.lineTo, u);
    }
};

std::vector<Piece> piecesOf(const std::vector<Stretch>& stretches) {
    std::vector<Piece> pieces;
    for (const Stretch& s : stretches) {
        pieces.push_back({&s, true, std::abs(s.sweep) * (s.arcRadius + kBendWeight)});
        pieces.push_back({&s, false, distance(s.lineFrom, s.lineTo)});
    }
    return pieces;
}

}  // namespace

std::vector<Vec2> figureOutline(FigureType type, int detail) {
    std::vector<Circle> chain = chainOf(type);
    if (chain.empty()) return {};
    const std::vector<Stretch> stretches = stretchesOf(fitToUnitBox(std::move(chain)));
    const std::vector<Piece> pieces = piecesOf(stretches);
    float total = 0;
    for (const Piece& p : pieces) total += p.measure;

    // Evenly spaced in the measure, one point in the middle of the first arc,
    // which lies on the shape's mirror axis, so that the loop is symmetric too.
    const int count = std::max(detail, 3);
    const float step = total / count;
    const float first = std::fmod(pieces.front().measure / 2, step);
    std::vector<Vec2> points;
    points.reserve(count);
    std::size_t k = 0;
    float start = 0;  // measure where piece k begins
    for (int j = 0; j < count; ++j) {
        const float target = first + j * step;
        while (k + 1 < pieces.size() && target >= start + pieces[k].measure)
            start += pieces[k++].measure;
        const float u = pieces[k].measure > 0 ? (target - start) / pieces[k].measure : 0;
        points.push_back(pieces[k].at(std::min(u, 1.0f)));
    }
    return points;
}
