// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/TextureAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/DrawList.h"

namespace engine {

// Turns atlas JSON into a read-only table of named rectangles and answers lookups in it. load()
// fetches the text and hands it to parse(), which checks it and builds the object; the constructor
// then gives the entries their identifiers. A texture name leads through indexOf() to an
// identifier, textureIndex() leads from that back to an index, and uv() turns the entry's pixels
// into texture coordinates.
std::shared_ptr<const TextureAtlas> TextureAtlas::load(std::string_view name) {
    const std::string path = "Atlases/" + std::string(name);
    const auto text = Resources::loadText(path);
    auto atlas = text ? parse(*text) : nullptr;
    if (!atlas)
        Log::error("Could not load atlas " + path + ": " +
                   (text ? "malformed atlas data" : "no such resource"));
    return atlas;
}

std::shared_ptr<const TextureAtlas> TextureAtlas::parse(std::string_view json) {
    // With exceptions off, bad syntax yields a discarded value, tested on the next line.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return nullptr;
    // at() and get() throw on a missing key or a wrong type; the catch below turns either into
    // null.
    try {
        std::vector<Entry> entries;
        for (const auto& t : doc.at("textures")) {
            Entry e;
            e.name = t.at("name").get<std::string>();
            e.x = t.at("x").get<float>();
            e.y = t.at("y").get<float>();
            e.w = t.at("w").get<float>();
            e.h = t.at("h").get<float>();
            entries.push_back(std::move(e));
        }
        const float w = doc.at("width").get<float>(), h = doc.at("height").get<float>();
        // uv() divides by both sizes, so zero or negative ones are refused here.
        if (!(w > 0) || !(h > 0)) return nullptr;
        return std::make_shared<const TextureAtlas>(doc.at("name").get<std::string>(), w, h,
                                                    std::move(entries));
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

TextureAtlas::TextureAtlas(std::string name, float width, float height, std::vector<Entry> entries)
    : name_(std::move(name)), width_(width), height_(height), entries_(std::move(entries)) {
    // Entry 2 of atlas "figures" becomes "figures#2", so entries that share a name still differ.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].identifier = name_ + "#" + std::to_string(i);
}

std::vector<std::string> TextureAtlas::textureNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
}

std::string TextureAtlas::textureIdentifier(std::string_view textureName) const {
    const int i = indexOf(textureName);
    return i < 0 ? std::string() : entries_[static_cast<std::size_t>(i)].identifier;
}

int TextureAtlas::textureIndex(std::string_view identifier) const {
    if (identifier.empty()) return -1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].identifier == identifier) return static_cast<int>(i);
    return -1;
}

int TextureAtlas::indexOf(std::string_view textureName) const {
    // Names may repeat; the first match wins.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == textureName) return static_cast<int>(i);
    return -1;
}

std::array<Vec2, 4> TextureAtlas::uv(int index) const {
    // An index of -1 becomes a huge size_t, so at() throws. With x 256, w 256 and an atlas width
    // of 1024, u runs from 0.25 to 0.5.
    const Entry& e = entries_.at(static_cast<std::size_t>(index));
    return uvRect(e.x / width_, e.y / height_, (e.x + e.w) / width_, (e.y + e.h) / height_);
}

}  // namespace engine
