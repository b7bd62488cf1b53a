// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small bone animation for tests: an arm with a hand, a second bone of the
// same name, a few clips with triggers, over two in-memory atlases.

#include <memory>
#include <string>
#include <string_view>

#include "engine/bones/BoneAnimationData.h"
#include "engine/render/TextureAtlas.h"

namespace fixture {

// "parts": a, b, c (10 x 10 pixels each in a 40 x 20 image); "extra": x, y.
inline std::shared_ptr<const engine::TextureAtlas> fixtureAtlas(std::string_view name) {
    if (name == "parts")
        return engine::TextureAtlas::parse(R"({"name":"parts","width":40,"height":20,"textures":[
            {"name":"a","x":0,"y":0,"w":10,"h":10},
            {"name":"b","x":10,"y":0,"w":10,"h":10},
            {"name":"c","x":20,"y":0,"w":20,"h":10}]})");
    if (name == "extra")
        return engine::TextureAtlas::parse(R"({"name":"extra","width":20,"height":10,"textures":[
            {"name":"x","x":0,"y":0,"w":10,"h":10},
            {"name":"y","x":10,"y":0,"w":10,"h":10}]})");
    return nullptr;
}

inline std::shared_ptr<const engine::BoneAnimationData> boneData(std::string_view json) {
    return engine::BoneAnimationData::parse(json, fixtureAtlas);
}

// Bones: Root (no material), Arm (under Root), Hand (under Arm), a second
// "Arm" at the top. Clips:
//   Move  10 fps, 10 frames: Arm from (0, 0) to (10, 20) turning 0 -> 90 degrees
//         and showing "c" at frame 10; Hand "a", then "b" doubled in size from
//         frame 5; triggers "Half" at 5 and "End" (with depth 9) at 10.
//   Nudge 10 fps, 4 frames, layer 0: Arm at (-5, -5) showing "a".
//   Hold  10 fps, 4 frames, layer 1: Arm rotated 30 degrees.
//   Spin  10 fps, 4 frames, looping: trigger "Tick" at 0; Hand turns 0 -> 40.
//   Odd   12.5 frames; Even 13.5 frames; Empty 0 frames.
inline constexpr std::string_view kArmAnimation = R"({
  "pixelsPerUnit": 2,
  "materials": ["parts", "extra"],
  "bones": [
    {"name": "Root"},
    {"name": "Arm", "parent": "Root", "material": "parts", "texture": "a",
     "position": [10, 0], "depth": 5},
    {"name": "Hand", "parent": "Arm", "material": "parts", "texture": "b",
     "position": [5, 0], "pivot": [1, 0], "depth": 3},
    {"name": "Arm", "material": "parts", "texture": "c", "position": [-30, 0], "depth": 7}
  ],
  "clips": [
    {"name": "Move", "fps": 10, "frames": 10,
     "bones": {
       "Arm": [{"frame": 0, "position": [0, 0], "rotation": 0},
               {"frame": 10, "position": [10, 20], "rotation": 90, "texture": "c"}],
       "Hand": [{"frame": 0, "texture": "a"},
                {"frame": 5, "texture": "b", "scale": [2, 2]}]},
     "triggers": [{"frame": 5, "bone": "Hand", "tag": "Half"},
                  {"frame": 10, "bone": "Hand", "tag": "End", "depth": 9}]},
    {"name": "Nudge", "fps": 10, "frames": 4,
     "bones": {"Arm": [{"frame": 0, "position": [-5, -5], "texture": "a"}]}},
    {"name": "Hold", "fps": 10, "frames": 4, "layer": 1,
     "bones": {"Arm": [{"frame": 0, "rotation": 30}]}},
    {"name": "Spin", "fps": 10, "frames": 4, "loop": true,
     "bones": {"Hand": [{"frame": 0, "rotation": 0}, {"frame": 4, "rotation": 40}]},
     "triggers": [{"frame": 0, "bone": "Hand", "tag": "Tick"}]},
    {"name": "Odd", "fps": 10, "frames": 12.5},
    {"name": "Even", "fps": 10, "frames": 13.5},
    {"name": "Empty", "fps": 10, "frames": 0}
  ]
})";

}  // namespace fixture
