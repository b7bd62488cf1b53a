#pragma once
// The shape of a figure, and the name its images carry in the figure atlas
// ("heart_body", "star_pattern_2" …).

#include <array>
#include <cstdint>
#include <string_view>

enum class FIGURE_TYPE : std::int32_t {
    circle = 0,
    hart = 1,
    triangle = 2,
    square = 3,
    star = 4,
    bean = 5,
    flower = 6,
};

inline constexpr std::array<FIGURE_TYPE, 7> kFigureTypes = {
    FIGURE_TYPE::circle, FIGURE_TYPE::hart, FIGURE_TYPE::triangle, FIGURE_TYPE::square,
    FIGURE_TYPE::star,   FIGURE_TYPE::bean, FIGURE_TYPE::flower,
};

// "circle", "heart", "triangle", "square", "star", "bean", "flower"; the empty
// string for any other value.
constexpr std::string_view FigureArtName(FIGURE_TYPE type) {
    switch (type) {
        case FIGURE_TYPE::circle:
            return "circle";
        case FIGURE_TYPE::hart:
            return "heart";
        case FIGURE_TYPE::triangle:
            return "triangle";
        case FIGURE_TYPE::square:
            return "square";
        case FIGURE_TYPE::star:
            return "star";
        case FIGURE_TYPE::bean:
            return "bean";
        case FIGURE_TYPE::flower:
            return "flower";
    }
    return "";
}
