// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of a figure, and the name its images carry in the figure atlas
// ("heart_body", "star_pattern_2" …).

#include <array>
#include <cstdint>
#include <string_view>

enum class FigureType : std::int32_t {
    Circle = 0,
    Heart = 1,
    Triangle = 2,
    Square = 3,
    Star = 4,
    Bean = 5,
    Flower = 6,
};

inline constexpr std::array<FigureType, 7> kFigureTypes = {
    FigureType::Circle, FigureType::Heart, FigureType::Triangle, FigureType::Square,
    FigureType::Star,   FigureType::Bean,  FigureType::Flower,
};

// "circle", "heart", "triangle", "square", "star", "bean", "flower"; the empty
// string for any other value.
constexpr std::string_view figureArtName(FigureType type) {
    switch (type) {
        case FigureType::Circle:
            return "circle";
        case FigureType::Heart:
            return "heart";
        case FigureType::Triangle:
            return "triangle";
        case FigureType::Square:
            return "square";
        case FigureType::Star:
            return "star";
        case FigureType::Bean:
            return "bean";
        case FigureType::Flower:
            return "flower";
    }
    return "";
}
