/*
 * Lists the sound effects as pairs of a name and a function that makes the sound. Nothing is
 * synthesised while the list is built; each sound is made when its recipe is called.
 */
#include "Effects.h"

#include "ActionEffects.h"
#include "FigureEffects.h"

namespace soundgen {
namespace {

// Numbers start at 1, in the names and in the argument alike. The function pointer and n are
// captured by value because the recipes outlive this call.
void addVariants(std::vector<Recipe>& out, const std::string& prefix, int count,
                 Sound (*family)(int)) {
    for (int n = 1; n <= count; ++n)
        out.push_back({prefix + std::to_string(n), [family, n] { return family(n); }});
}

}  // namespace

std::vector<Recipe> effectRecipes() {
    std::vector<Recipe> out;
    addVariants(out, "Circle_", 4, circle);
    addVariants(out, "Hart_", 6, heart);
    addVariants(out, "Square_", 5, square);
    addVariants(out, "Triangle_", 5, triangle);
    addVariants(out, "Star_", 6, star);
    addVariants(out, "Bean_", 8, bean);
    addVariants(out, "Flower_", 5, flower);
    addVariants(out, "Laught_", 3, laugh);
    addVariants(out, "Face_", 5, face);
    addVariants(out, "Rotate_", 2, rotate);
    addVariants(out, "Disintegration_", 5, disintegration);
    // These take no variant, so the functions are stored directly.
    out.push_back({"Suck_1", suck});
    out.push_back({"Item_change_1", itemChange});
    out.push_back({"Back_1", back});
    out.push_back({"Bubble_1", bubble});
    return out;
}

}  // namespace soundgen
