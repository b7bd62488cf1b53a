#include "looks/ColorTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace {

std::optional<engine::Color32> color(const nlohmann::json& rgba) {
    if (!rgba.is_array() || rgba.size() != 4) return std::nullopt;
    std::uint8_t b[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!rgba[i].is_number_integer()) return std::nullopt;
        const int v = rgba[i].get<int>();
        if (v < 0 || v > 255) return std::nullopt;
        b[i] = static_cast<std::uint8_t>(v);
    }
    return engine::Color32{b[0], b[1], b[2], b[3]};
}

}  // namespace

std::optional<std::vector<ColorEntry>> ColorTable::parse(std::string_view json,
                                                         std::string_view figureName) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto figure = doc.find(std::string(figureName));
    if (figure == doc.end() || !figure->is_array()) return std::nullopt;
    std::vector<ColorEntry> table;
    for (const auto& e : *figure) {
        if (!e.is_object() || !e.contains("stringColor") || !e["stringColor"].is_string())
            return std::nullopt;
        ColorEntry entry{.label = e["stringColor"].get<std::string>()};
        const std::pair<const char*, engine::Color32*> fields[] = {
            {"outerColor", &entry.bodyColor},
            {"innerColor", &entry.spotColor},
            {"borderColor", &entry.borderColor},
            {"patternColor", &entry.patternColor}};
        for (const auto& [key, out] : fields) {
            const auto c = e.contains(key) ? color(e[key]) : std::nullopt;
            if (!c) return std::nullopt;
            *out = *c;
        }
        table.push_back(std::move(entry));
    }
    return table;
}

std::optional<std::vector<ColorEntry>> ColorTable::load(std::string_view figureName) {
    const auto text = engine::Resources::loadText(kResourcePath);
    auto table = text ? parse(*text, figureName) : std::nullopt;
    if (!table)
        engine::Log::error("No colour table for " + std::string(figureName) + " in " +
                           kResourcePath);
    return table;
}
