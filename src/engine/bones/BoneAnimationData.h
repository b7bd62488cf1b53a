// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The authored data of a bone animation: bones with their bind pose, one
// material per texture atlas, clips of keyframes per bone, and trigger frames.
// Shared read-only between every animation made from it; an animation copies
// the parts it may change (trigger depths).
//
// Data file (a JSON resource, e.g. "Animations/face"):
//   {"pixelsPerUnit": 1,
//    "materials": ["face"],                       one per atlas; atlas data "Atlases/<name>"
//    "bones": [{"name": "EyeL", "parent": "Face", "material": "face",
//               "texture": "white_eye_small", "position": [-85, 60], "rotation": 0,
//               "scale": [1, 1], "pivot": [0, 0], "depth": 20}, ...],
//    "clips": [{"name": "Blink", "fps": 30, "frames": 8, "loop": false, "layer": 2,
//               "bones": {"EyeL": [{"frame": 0, "texture": "eye_close", "position": [x, y],
//                                   "rotation": 0, "scale": [sx, sy] or s, "color": [r, g, b, a]},
//                                  ...]},
//               "triggers": [{"frame": 7, "bone": "EyeL", "tag": "OnBlinkEnd", "depth": 5}]}]}
// Everything but names is optional. A bone without "parent" hangs from the
// animation's object; one without "material" only carries its children. A key
// without "texture" keeps the texture of the key before it; keys before a
// bone's first texture key leave its texture alone. Positions are in local units, rotations in
// degrees; a texture's size in local units is its pixel size over pixelsPerUnit. A trigger with
// "tag" raises a user trigger event; one with "depth" changes the bone's depth (0..32).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

inline constexpr int kMaxBoneDepth = 32;

struct BoneData {
    std::string name;
    int parent = -1;    // index of the parent bone; -1: the animation's own object
    int material = -1;  // index into the materials; -1: the bone draws nothing
    int texture = -1;   // bind texture, an index into its material's atlas
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    Vec2 pivot;     // where the texture's centre sits, from the bone's origin (local units)
    int depth = 0;  // 0..32; a smaller depth is drawn nearer the viewer
};

// One key of one bone. Channels left empty are not keyed here; a bone's
// channel between two keys that set it is interpolated linearly, before the
// first or after the last it holds that key's value. Textures switch at keys.
struct BoneKeyframe {
    float frame = 0;
    int texture = -1;  // index into the bone's atlas; -1: the texture is not keyed
    std::optional<Vec2> position;
    std::optional<float> rotation;
    std::optional<Vec2> scale;
    std::optional<Color> color;
};

struct BoneTrack {
    int bone = 0;
    std::vector<BoneKeyframe> keys;  // in increasing frame
};

struct AnimationClip {
    std::string name;
    float fps = 30;
    float frames = 0;  // length of the clip in frames
    bool loop = false;
    // Clips on a higher layer override lower ones on the bones they key;
    // within a layer the later-started clip wins.
    int layer = 0;
    std::vector<BoneTrack> tracks;

    const BoneTrack* track(int bone) const;
};

enum TriggerEvent : std::uint8_t {
    kUserTriggerEvent = 1,  // a user trigger: listeners get its tag
    kChangeDepthEvent = 2,  // the bone takes the trigger's depth
};

struct BoneTrigger {
    int bone = 0;             // index in the source bone list
    std::uint8_t events = 0;  // TriggerEvent bits
    int depth = 0;
    std::string tag;

    bool has(TriggerEvent e) const { return (events & e) != 0; }
};

struct TriggerFrame {
    int clip = 0;
    float frame = 0;
    std::vector<BoneTrigger> boneTriggers;
};

struct BoneAnimationData {
    float pixelsPerUnit = 1;
    std::vector<std::string> materials;  // material names, which are also the atlas names
    std::vector<std::shared_ptr<const TextureAtlas>>
        atlases;                  // atlases[i] shows through materials[i]
    std::vector<BoneData> bones;  // parents before their children
    std::vector<AnimationClip> clips;
    std::vector<TriggerFrame> triggerFrames;  // by clip, then by frame

    using AtlasLoader = std::function<std::shared_ptr<const TextureAtlas>(std::string_view name)>;

    // The data file at resource `path`; none, with an error line naming the
    // path and the fault, when it is missing or malformed.
    static std::shared_ptr<const BoneAnimationData> load(std::string_view path);
    // Data from JSON text; atlases come from `loadAtlas` (by default their
    // "Atlases/<name>" resource). None, with an error line, when malformed.
    static std::shared_ptr<const BoneAnimationData> parse(std::string_view text,
                                                          const AtlasLoader& loadAtlas = {});

    // First bone or clip of that name; -1 when there is none.
    int boneIndex(std::string_view name) const;
    int clipIndex(std::string_view name) const;
};

}  // namespace engine
