// SPDX-License-Identifier: GPL-3.0-or-later
// Per-frame cost of faces: N authored face animations, each with a looping
// emotion and a blink playing, advanced by one frame, then their quads collected.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/FaceTextures.h"
#include "engine/bones/BoneAnimation.h"
#include "engine/core/Scene.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// The face atlas's names, 10 x 10 pixels each (the drawing cost does not depend on them).
std::shared_ptr<const TextureAtlas> faceAtlas(std::string_view) {
    std::vector<TextureAtlas::Entry> entries;
    for (const std::string& n : faceTextureNames()) entries.push_back({n, "", 0, 0, 10, 10});
    return std::make_shared<const TextureAtlas>("face", 10.0f, 10.0f, std::move(entries));
}

// Reads the whole file into a string and hands parse() the atlas function above to call for
// textures. If the file can't be opened, the text stays empty and parse() receives an empty
// string.
std::shared_ptr<const BoneAnimationData> faceData() {
    std::ifstream in(PJ_DATA_DIR "/Animations/face.json");
    std::stringstream text;
    text << in.rdbuf();
    return BoneAnimationData::parse(text.str(), faceAtlas);
}

// Parses the data once and gives the same shared pointer to n components. The emotions go round by
// index: 10 faces give Normal and Sad three times, Agly and Think twice. The returned pointers are
// to components created in the scene, so the scene must outlive them.
std::vector<BoneAnimation*> faces(Scene& scene, int n) {
    const auto data = faceData();
    const char* emotions[] = {"Normal", "Sad", "Agly", "Think"};
    std::vector<BoneAnimation*> out;
    for (int i = 0; i < n; ++i) {
        auto& anim = scene.createObject("Face").addComponent<BoneAnimation>(data);
        anim.play(emotions[i % 4]);
        anim.play("Eye_Clip");
        auto& blink = *anim.state("Eye_Clip");
        blink.speed = 0;  // held mid-blink, so it keeps playing
        blink.frame = 4;
        out.push_back(&anim);
    }
    return out;
}

void BM_FaceAdvance(benchmark::State& state) {
    Scene scene;
    const auto anims = faces(scene, static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (BoneAnimation* a : anims) a->advance(kFrame);
    // Counts faces, not frames, so the reported rate can be compared between 10 and 70 faces.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FaceCollect(benchmark::State& state) {
    Scene scene;
    const auto anims = faces(scene, static_cast<int>(state.range(0)));
    // One untimed advance first, so that the quads are collected from animations that have already
    // run a frame.
    for (BoneAnimation* a : anims) a->advance(kFrame);
    DrawList list;
    for (auto _ : state) {
        // Without this the quads of earlier iterations would pile up and each pass would work on a
        // longer list.
        list.clear();
        for (const BoneAnimation* a : anims) a->collect(list);
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FaceAdvance)->Arg(10)->Arg(70)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceCollect)->Arg(10)->Arg(70)->Unit(benchmark::kMicrosecond);
