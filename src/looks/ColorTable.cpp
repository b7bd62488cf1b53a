// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/ColorTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace {

// Reads exactly four whole numbers from 0 to 255. [255, 206, 38, 255] passes; three numbers, a
// 255.0 or a 256 give none.
std::optional<engine::Color32> color(const nlohmann::json& rgba) {
    if (!rgba.is_array() || rgba.size() != 4) return std::nullopt;
    std::uint8_t b[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!rgba[i].is_number_integer()) return std::nullopt;
        const int v = rgba[i].get<int>();
        // Checked before the cast to a byte, which would turn 256 into 0 and -1 into 255.
        if (v < 0 || v > 255) return std::nullopt;
        b[i] = static_cast<std::uint8_t>(v);
    }
    return engine::Color32{b[0], b[1], b[2], b[3]};
}

// The table of `figureName` in a parsed document; none, with what is wrong in
// `fault`, when the figure has no colours or one of them is malformed.
std::optional<std::vector<ColorEntry>> tableOf(const nlohmann::json& doc,
                                               std::string_view figureName, std::string& fault) {
    const auto figure = doc.find(std::string(figureName));
    if (figure == doc.end() || !figure->is_array()) {
        fault = "no colours for " + std::string(figureName);
        return std::nullopt;
    }
    std::vector<ColorEntry> table;
    for (const auto& e : *figure) {
        // Set before the checks, so that each early return below already has its message; cleared
        // once the whole list has passed. The count starts at 1: with two entries read, a bad one
        // is "colour 3".
        fault = "colour " + std::to_string(table.size() + 1) + " of " + std::string(figureName) +
                " is malformed";
        // The order matters: operator[] on a const object needs the key to exist, so contains()
        // comes first.
        if (!e.is_object() || !e.contains("stringColor") || !e["stringColor"].is_string())
            return std::nullopt;
        ColorEntry entry{.label = e["stringColor"].get<std::string>()};
        // Pairs each JSON key with the member it fills. The pointers lead into entry, so entry may
        // be moved into the table only after the loop over them.
        const std::pair<const char*, engine::Color32*> fields[] = {
            {"outerColor", &entry.bodyColor},
            {"innerColor", &entry.spotColor},
            {"borderColor", &entry.borderColor},
            {"patternColor", &entry.patternColor}};
        for (const auto& [key, out] : fields) {
            // A missing key counts the same as a malformed colour: either one rejects the whole
            // table, not just this entry.
            const auto c = e.contains(key) ? color(e[key]) : std::nullopt;
            if (!c) return std::nullopt;
            *out = *c;
        }
        table.push_back(std::move(entry));
    }
    // An empty list gets here too and returns an empty table without a fault; parse() passes that
    // on, loadAll() refuses it.
    fault.clear();
    return table;
}

}  // namespace

std::optional<std::vector<ColorEntry>> ColorTable::parse(std::string_view json,
                                                         std::string_view figureName) {
    // The false turns exceptions off: malformed text gives a discarded value, which the next line
    // tests.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::string fault;
    return tableOf(doc, figureName, fault);
}

std::optional<std::vector<std::vector<ColorEntry>>> ColorTable::loadAll(
    std::span<const std::string_view> figureNames) {
    // Logs the one error line and returns nullopt, so each failing path below can return its
    // result directly.
    const auto report = [](const std::string& fault) {
        engine::Log::error(std::string("Could not load colour tables ") + kResourcePath + ": " +
                           fault);
        return std::nullopt;
    };
    const auto text = engine::Resources::loadText(kResourcePath);
    if (!text) return report("no such resource");
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) return report("not valid JSON");
    if (!doc.is_object()) return report("not a JSON object of figure names");
    std::vector<std::vector<ColorEntry>> tables;
    std::string faults;
    // Goes on after a bad figure, so that one line can name all the faults, as in "no colours for
    // circle; colour 2 of heart is malformed".
    for (const std::string_view name : figureNames) {
        std::string fault;
        auto table = tableOf(doc, name, fault);
        // An empty table would leave the figure without a colour.
        if (table && table->empty()) fault = "no colours for " + std::string(name);
        if (!fault.empty()) faults += (faults.empty() ? "" : "; ") + fault;
        if (table) tables.push_back(std::move(*table));
    }
    // Past this point every name has added one table, so tables[i] belongs to figureNames[i].
    if (!faults.empty()) return report(faults);
    return tables;
}
