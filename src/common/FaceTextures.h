// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the face atlas ("Atlases/face"), written once: the image
// generator draws exactly these, faces and eyes swap them on their bones, and
// the tests hold both to this list. The names are resource names, also keyed
// in the face animation's data, and keep their spelling.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Numbered pictures of one kind: prefix + first … prefix + last.
struct FaceTextureFamily {
    std::string_view prefix;
    int first;
    int last;

    constexpr std::size_t count() const { return static_cast<std::size_t>(last - first + 1); }
    std::string name(int number) const { return std::string(prefix) + std::to_string(number); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int n = first; n <= last; ++n) out.push_back(name(n));
        return out;
    }
};

// Eyes, open and closed, in the plain and the female look.
inline constexpr std::string_view kOpenEyeTexture = "white_eye_small";
inline constexpr std::string_view kOpenEyeFemaleTexture = "white_eye_small_female";
inline constexpr std::string_view kClosedEyeTexture = "eye_close";
inline constexpr std::string_view kClosedEyeFemaleTexture = "eye_close_female";
// The first pupil is the authored one.
inline constexpr FaceTextureFamily kPupilTextures{"pupil_", 1, 7};
// The mouths of the emotions, and the wide one of the laugh.
inline constexpr FaceTextureFamily kHappyMouthTextures{"happy_", 1, 4};
inline constexpr FaceTextureFamily kSadMouthTextures{"sad_", 2, 3};
inline constexpr std::string_view kAngryMouthTexture = "agly";
inline constexpr FaceTextureFamily kThinkMouthTextures{"think_", 1, 3};
inline constexpr std::string_view kEatMouthTexture = "eat_2";

// The pictures of each kind, and all of them (eyes, pupils, mouths) in the atlas's order.
inline std::vector<std::string> faceEyeTextureNames() {
    return {std::string(kOpenEyeTexture), std::string(kOpenEyeFemaleTexture),
            std::string(kClosedEyeTexture), std::string(kClosedEyeFemaleTexture)};
}
inline std::vector<std::string> faceMouthTextureNames() {
    std::vector<std::string> out = kHappyMouthTextures.names();
    const std::vector<std::string> sad = kSadMouthTextures.names();
    const std::vector<std::string> think = kThinkMouthTextures.names();
    out.insert(out.end(), sad.begin(), sad.end());
    out.emplace_back(kAngryMouthTexture);
    out.insert(out.end(), think.begin(), think.end());
    out.emplace_back(kEatMouthTexture);
    return out;
}
inline std::vector<std::string> faceTextureNames() {
    std::vector<std::string> out = faceEyeTextureNames();
    for (const std::vector<std::string>& part : {kPupilTextures.names(), faceMouthTextureNames()})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
