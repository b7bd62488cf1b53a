// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A face scene for tests: input, a main camera with one unit per pixel
// (screen centre at the world origin), tweens, a silent audio controller whose
// laugh sounds last a minute, the face atlas image, and a face object with its
// bone animation, eyes and face controller as the figure template builds them.

#include <string>
#include <string_view>

#include "TestSounds.h"
#include "assets/TextureService.h"
#include "audio/AudioController.h"
#include "audio/SoundEffects.h"
#include "common/FaceTextures.h"
#include "config/AppConfig.h"
#include "engine/audio/AudioService.h"
#include "engine/bones/BoneAnimation.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "looks/Eyes.h"
#include "looks/Face.h"
#include "looks/FaceParts.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"

namespace fixture {

// Every picture name of the face atlas, each a 10 x 10 pixel cell.
inline std::shared_ptr<const engine::TextureAtlas> faceAtlas(std::string_view) {
    std::string textures;
    int x = 0;
    for (const std::string& n : faceTextureNames()) {
        if (!textures.empty()) textures += ",";
        textures +=
            R"({"name":")" + n + R"(","x":)" + std::to_string(x) + R"(,"y":0,"w":10,"h":10})";
        x += 10;
    }
    return engine::TextureAtlas::parse(R"({"name":"face","width":)" + std::to_string(x) +
                                       R"(,"height":10,"textures":[)" + textures + "]}");
}

// A small face: the bones and clips the face and eyes use, at 10 frames per
// second. The emotion clips key the two-eyed layout and, like the laugh, the
// mouth, each at its own height (Normal -50, Sad -51, Agly -52, Think -53, Laught -60), so the
// mouth tells which clip is on top; the laugh lasts 1 s with "Other" at
// 0.2 s and "OnLaughtComplete" at 0.8 s.
inline constexpr std::string_view kSmallFace = R"({
  "materials": ["face"],
  "bones": [
    {"name": "EyeL", "material": "face", "texture": "white_eye_small", "position": [-50, 40]},
    {"name": "EyeR", "material": "face", "texture": "white_eye_small", "position": [50, 40]},
    {"name": "PupilL", "parent": "EyeL", "material": "face", "texture": "pupil_1"},
    {"name": "PupilR", "parent": "EyeR", "material": "face", "texture": "pupil_1"},
    {"name": "Mouth", "material": "face", "texture": "happy_1", "position": [0, -40]}
  ],
  "clips": [
    {"name": "Normal", "fps": 10, "frames": 10, "loop": true,
     "bones": {"Mouth": [{"frame": 0, "texture": "happy_1", "position": [0, -50]}],
               "EyeL": [{"frame": 0, "position": [-50, 40]}], "EyeR": [{"frame": 0, "scale": 1}]}},
    {"name": "Sad", "fps": 10, "frames": 10, "loop": true,
     "bones": {"Mouth": [{"frame": 0, "texture": "happy_1", "position": [0, -51]}],
               "EyeL": [{"frame": 0, "position": [-50, 40]}], "EyeR": [{"frame": 0, "scale": 1}]}},
    {"name": "Agly", "fps": 10, "frames": 10, "loop": true,
     "bones": {"Mouth": [{"frame": 0, "texture": "happy_1", "position": [0, -52]}],
               "EyeL": [{"frame": 0, "position": [-50, 40]}], "EyeR": [{"frame": 0, "scale": 1}]}},
    {"name": "Think", "fps": 10, "frames": 10, "loop": true,
     "bones": {"Mouth": [{"frame": 0, "texture": "happy_1", "position": [0, -53]}],
               "EyeL": [{"frame": 0, "position": [-50, 40]}], "EyeR": [{"frame": 0, "scale": 1}]}},
    {"name": "Laught", "fps": 10, "frames": 10,
     "bones": {"Mouth": [{"frame": 0, "texture": "eat_2", "position": [0, -60]}]},
     "triggers": [{"frame": 2, "bone": "Mouth", "tag": "Other"},
                  {"frame": 8, "bone": "Mouth", "tag": "OnLaughtComplete"}]},
    {"name": "OneEye", "fps": 10, "frames": 10, "loop": true, "layer": 1,
     "bones": {"EyeL": [{"frame": 0, "position": [0, 40]}], "EyeR": [{"frame": 0, "scale": 0}]}},
    {"name": "Eye_Clip", "fps": 10, "frames": 4, "layer": 2,
     "bones": {"EyeL": [{"frame": 0, "texture": "white_eye_small"}, {"frame": 1, "texture": "eye_close"},
                        {"frame": 3, "texture": "white_eye_small"}],
               "EyeR": [{"frame": 0, "texture": "white_eye_small"}, {"frame": 1, "texture": "eye_close"},
                        {"frame": 3, "texture": "white_eye_small"}]}},
    {"name": "OneEye_Clip", "fps": 10, "frames": 4, "layer": 2,
     "bones": {"EyeL": [{"frame": 0, "texture": "white_eye_small"}, {"frame": 1, "texture": "eye_close"},
                        {"frame": 3, "texture": "white_eye_small"}]}}
  ]
})";

// The settings folder and the resources a face scene reads, made before its scene.
class FaceWorld {
public:
    FaceWorld() {
        engine::Settings::open(settingsDir.path());
        for (const std::string& clip : findSoundEffect(SoundId::Laugh)->clipNames())
            resources.write("Sounds/Effects/" + clip + ".wav",
                            wavBytes({.rate = 100, .frames = 6000}));
        resources.write("Images/Atlas/face.png", solidPng(220, 40, {20, 20, 20, 255}));
    }

    TempDir settingsDir;
    TempResources resources;
};

class FaceScene : private FaceWorld {
public:
    explicit FaceScene(std::string_view faceData = kSmallFace)
        : input(scene.addService<engine::Input>()),
          tweens(scene.addService<engine::TweenSystem>()) {
        scene.addService<engine::AudioService>();
        scene.addService<TextureService>(scene);
        audio = &scene.createObject("Audio").addComponent<AudioController>();
        engine::Screen::setSize(1024, 768);
        auto& cam = scene.createObject("Main Camera").addComponent<engine::Camera>();
        cam.transform().setPosition({0, 0, -10});
        cam.setOrthographicSize(384);
        face = &scene.createObject("Face");
        controller = &buildFace(*face, engine::BoneAnimationData::parse(faceData, faceAtlas));
        anim = controller->animation.get();
        eyes = controller->eyes.get();
    }

    // Frames of 0.02 s for `seconds` of game time.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) scene.frame(0.02f);
    }
    std::string shown(std::string_view bone) const {
        return anim->shownTexture(anim->boneIndex(bone)).name();
    }
    engine::Transform& bone(std::string_view name) const { return anim->bone(name)->transform(); }
    // Laugh sounds listed by the audio controller (each lasts a minute).
    int laughSounds() const {
        int n = 0;
        for (const auto& e : audio->requests()) n += e->sound == SoundId::Laugh;
        return n;
    }
    // The clip that last placed the mouth.
    std::string mouthClip() const {
        switch (static_cast<int>(bone("Mouth").localPosition().y)) {
            case -50:
                return "Normal";
            case -51:
                return "Sad";
            case -52:
                return "Agly";
            case -53:
                return "Think";
            case -60:
                return "Laught";
            default:
                return "";
        }
    }
    // The screen pixel over a world point.
    static engine::Vec2 screenAt(engine::Vec2 world) { return {world.x + 512, world.y + 384}; }

    engine::Scene scene;
    engine::Input& input;
    engine::TweenSystem& tweens;
    AudioController* audio = nullptr;
    engine::GameObject* face = nullptr;
    engine::BoneAnimation* anim = nullptr;
    Eyes* eyes = nullptr;
    Face* controller = nullptr;
};

}  // namespace fixture
