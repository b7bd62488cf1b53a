// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bones/BoneAnimationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Turns bone animation JSON into a BoneAnimationData, or gives a null pointer and one error line.
// load() fetches the text from a resource and parse() takes it from the caller; both hand it to
// parseOrLog, which runs a Parser over the document. The Parser fills the data in place and swaps
// names for indices as it reads, so a name must be stored before it is used. Malformed carries the
// text of a fault up to parseOrLog, the one place that catches it, and the half-filled data is
// dropped there.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A single number fills both components, so 2 reads as (2, 2); an array must hold exactly two.
Vec2 readVec2(const json& v, const char* what) {
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    if (!v.is_array() || v.size() != 2) throw Malformed(std::string(what) + " needs two numbers");
    return {v[0].get<float>(), v[1].get<float>()};
}

// Without a fourth number alpha is 1, so [1, 0, 0] is opaque red. Components are not clamped.
Color readColor(const json& v) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        throw Malformed("color needs three or four numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
            v.size() == 4 ? v[3].get<float>() : 1.0f};
}

// Depths out of range are pulled in, not rejected: 40 becomes 32 and -3 becomes 0.
int clampDepth(int depth) {
    return std::clamp(depth, 0, kMaxBoneDepth);
}

// Writes straight into the data it is given and holds the loader by reference, so both must
// outlive it. A failed name lookup throws, so a stored index is either a found one or the -1
// default.
class Parser {
public:
    Parser(BoneAnimationData& out, const BoneAnimationData::AtlasLoader& loadAtlas)
        : out_(out), loadAtlas_(loadAtlas) {}

    void run(const json& doc) {
        if (!doc.is_object()) throw Malformed("not a JSON object");
        out_.pixelsPerUnit = doc.value("pixelsPerUnit", 1.0f);
        if (!(out_.pixelsPerUnit > 0)) throw Malformed("pixelsPerUnit must be above 0");
        // The order matters: bones look up materials, and clips look up bones and their atlases'
        // textures, among what is already stored.
        for (const json& m : doc.value("materials", json::array()))
            readMaterial(m.get<std::string>());
        for (const json& b : doc.value("bones", json::array())) readBone(b);
        for (const json& c : doc.value("clips", json::array())) readClip(c);
    }

private:
    void readMaterial(std::string name) {
        auto atlas = loadAtlas_ ? loadAtlas_(name) : TextureAtlas::load(name);
        if (!atlas) throw Malformed("no atlas " + name);
        // Pushed as a pair so that one index serves both lists; textureIndex relies on this to get
        // from a bone's material to its atlas.
        out_.materials.push_back(std::move(name));
        out_.atlases.push_back(std::move(atlas));
    }

    int materialIndex(const std::string& name) const {
        const auto it = std::find(out_.materials.begin(), out_.materials.end(), name);
        if (it == out_.materials.end()) throw Malformed("no material " + name);
        return static_cast<int>(it - out_.materials.begin());
    }

    int boneIndex(const std::string& name) const {
        const int i = out_.boneIndex(name);
        if (i < 0) throw Malformed("no bone " + name);
        return i;
    }

    int textureIndex(int bone, const std::string& name) const {
        const BoneData& b = out_.bones[static_cast<std::size_t>(bone)];
        // Keeps the -1 of a bone without a material from being used as an index into the atlases.
        if (b.material < 0) throw Malformed("bone " + b.name + " has no material for " + name);
        const int i = out_.atlases[static_cast<std::size_t>(b.material)]->indexOf(name);
        if (i < 0)
            throw Malformed("atlas " + out_.materials[static_cast<std::size_t>(b.material)] +
                            " has no texture " + name);
        return i;
    }

    void readBone(const json& j) {
        BoneData b;
        b.name = j.at("name").get<std::string>();
        // Finds only bones already stored, so a parent must be listed before its children; this
        // also rules out cycles.
        if (j.contains("parent")) b.parent = boneIndex(j["parent"].get<std::string>());
        if (j.contains("material")) b.material = materialIndex(j["material"].get<std::string>());
        if (j.contains("position")) b.position = readVec2(j["position"], "position");
        b.rotation = j.value("rotation", 0.0f);
        if (j.contains("scale")) b.scale = readVec2(j["scale"], "scale");
        if (j.contains("pivot")) b.pivot = readVec2(j["pivot"], "pivot");
        b.depth = clampDepth(j.value("depth", 0));
        out_.bones.push_back(std::move(b));
        // textureIndex reads the bone's material from out_.bones, so the bone has to be stored
        // first; the third bone is looked up as 3 - 1 = 2.
        if (j.contains("texture"))
            out_.bones.back().texture = textureIndex(static_cast<int>(out_.bones.size()) - 1,
                                                     j["texture"].get<std::string>());
    }

    void readClip(const json& j) {
        AnimationClip clip;
        clip.name = j.at("name").get<std::string>();
        clip.fps = j.value("fps", 30.0f);
        clip.frames = j.at("frames").get<float>();
        clip.loop = j.value("loop", false);
        clip.layer = j.value("layer", 0);
        if (!(clip.fps > 0)) throw Malformed("clip " + clip.name + ": fps must be above 0");
        if (!(clip.frames >= 0))
            throw Malformed("clip " + clip.name + ": frames must not be negative");
        // Kept in a named variable because items() only refers to the object; called on the
        // temporary itself, it could dangle during the loop.
        const json tracks = j.value("bones", json::object());
        for (const auto& [boneName, keys] : tracks.items())
            clip.tracks.push_back(readTrack(boneIndex(boneName), keys));
        // The index this clip gets when it is pushed at the end; its triggers are filed under it
        // before that.
        const int clipIndex = static_cast<int>(out_.clips.size());
        for (const json& t : j.value("triggers", json::array())) readTrigger(clipIndex, t);
        // Sorts the new triggers by frame behind those of earlier clips, keeping the list ordered
        // by clip, then frame, after each clip.
        std::stable_sort(out_.triggerFrames.begin(), out_.triggerFrames.end(),
                         [](const TriggerFrame& a, const TriggerFrame& b) {
                             return a.clip != b.clip ? a.clip < b.clip : a.frame < b.frame;
                         });
        out_.clips.push_back(std::move(clip));
    }

    BoneTrack readTrack(int bone, const json& keys) const {
        BoneTrack track{bone, {}};
        // Carried from key to key: textures A, none, B give A, A, B, while keys ahead of the first
        // texture keep -1.
        int texture = -1;
        for (const json& k : keys) {
            BoneKeyframe key;
            key.frame = k.at("frame").get<float>();
            if (k.contains("texture"))
                texture = textureIndex(bone, k["texture"].get<std::string>());
            key.texture = texture;
            if (k.contains("position")) key.position = readVec2(k["position"], "position");
            if (k.contains("rotation")) key.rotation = k["rotation"].get<float>();
            if (k.contains("scale")) key.scale = readVec2(k["scale"], "scale");
            if (k.contains("color")) key.color = readColor(k["color"]);
            track.keys.push_back(key);
        }
        // Sampling stops at the first later key and so needs this order. Being stable, the sort
        // leaves keys on the same frame in file order, and the last of them wins once that frame
        // is reached.
        std::stable_sort(
            track.keys.begin(), track.keys.end(),
            [](const BoneKeyframe& a, const BoneKeyframe& b) { return a.frame < b.frame; });
        return track;
    }

    void readTrigger(int clip, const json& j) {
        BoneTrigger t;
        t.bone = boneIndex(j.at("bone").get<std::string>());
        // The presence of a key sets its bit, not its value, so a depth of 0 still counts. With
        // both keys events is 1 | 2 = 3.
        if (j.contains("tag")) {
            t.events |= kUserTriggerEvent;
            t.tag = j["tag"].get<std::string>();
        }
        if (j.contains("depth")) {
            t.events |= kChangeDepthEvent;
            t.depth = clampDepth(j["depth"].get<int>());
        }
        const float frame = j.at("frame").get<float>();
        // Triggers of one clip on exactly the same frame share an entry, in file order: frames 7,
        // 2, 7 make two entries, the one for 7 holding two bone triggers.
        for (TriggerFrame& f : out_.triggerFrames)
            if (f.clip == clip && f.frame == frame) {
                f.boneTriggers.push_back(std::move(t));
                return;
            }
        out_.triggerFrames.push_back({clip, frame, {std::move(t)}});
    }

    BoneAnimationData& out_;
    const BoneAnimationData::AtlasLoader& loadAtlas_;
};

std::shared_ptr<const BoneAnimationData> parseOrLog(std::string_view text,
                                                    const BoneAnimationData::AtlasLoader& loadAtlas,
                                                    std::string_view source) {
    auto data = std::make_shared<BoneAnimationData>();
    try {
        // The JSON library's own exceptions, for bad syntax or a value of the wrong type, also
        // derive from std::exception and end in the same log line.
        Parser(*data, loadAtlas).run(json::parse(text));
        return data;
    } catch (const std::exception& e) {
        Log::error("Could not load bone animation " + std::string(source) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

// Null when the clip does not key the bone. The pointer leads into tracks, so it lasts only while
// that vector is unchanged.
const BoneTrack* AnimationClip::track(int bone) const {
    for (const BoneTrack& t : tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

std::shared_ptr<const BoneAnimationData> BoneAnimationData::load(std::string_view path) {
    const auto text = Resources::loadText(path);
    if (!text) {
        Log::error("Could not load bone animation " + std::string(path) + ": no such resource");
        return nullptr;
    }
    // The empty loader makes readMaterial use TextureAtlas::load; the temporary lives until
    // parseOrLog returns, which covers the Parser's reference to it.
    return parseOrLog(*text, {}, path);
}

std::shared_ptr<const BoneAnimationData> BoneAnimationData::parse(std::string_view text,
                                                                  const AtlasLoader& loadAtlas) {
    return parseOrLog(text, loadAtlas, "(text)");
}

// With duplicate names the first one wins, also during parsing, since the Parser resolves bone
// names through this search.
int BoneAnimationData::boneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int BoneAnimationData::clipIndex(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
