// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a figure's face shows: one of four emotions (a clip of the face's bone
// animation and a mouth picture drawn at random), a laugh with its sound that
// ends in the emotion it interrupted, the normal or the small one-eyed face,
// and shown or hidden. The eyes (Eyes) blink while the face is shown and not
// laughing.

#include <string>

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Component.h"

class Eyes;

enum class Emotion { None = 0, Normal = 1, Sad = 2, Angry = 3, Think = 4 };
// None and the four emotions a face shows.
inline constexpr int kEmotionCount = 5;
// The normal face, or the small one-eyed face of a small figure.
enum class FaceKind { Normal = 0, Small = 1 };

class Face : public engine::Component {
public:
    engine::Ref<engine::BoneAnimation> animation;
    engine::Ref<Eyes> eyes;
    bool isShown = false;
    Emotion previousEmotion = Emotion::None;
    FaceKind faceKind_ = FaceKind::Normal;

    // Shows or hides the face; showing starts the blinking and sets a new emotion.
    // A hidden face still plays and laughs, it is only not drawn.
    void show(bool flag);
    // A random emotion other than the last one set.
    void setRandomEmotion();
    // Laughs, with the laugh sound (through the audio controller, when there is
    // one), unless already laughing; the laugh clip's
    // "OnLaughtComplete" trigger brings back the emotion set last.
    void laugh();
    bool isLaughing() const;

    FaceKind faceKind() const { return faceKind_; }
    // Switches between the normal and the small one-eyed face.
    void setFaceKind(FaceKind value);

    // A resting face holds its emotion: its looping clips (the emotion, the small
    // face's layout) stand on their frame, those it sets while resting too, so
    // that it changes nothing between blinks; blinks and laughs play on, in their
    // clips' whole frames. Out of the rest the clips go on from where they stood.
    bool isResting() const { return resting_; }
    void setResting(bool resting);

    // Swaps the face's placeholder atlas materials for the loaded images and
    // listens for the laugh's end.
    void start() override;

private:
    void setEmotion(Emotion emotion);
    // The small face's shut eye, from the frame the laugh has reached.
    void playSmallFaceLaugh(engine::BoneAnimation& anim);
    void onAnimationTrigger(const engine::UserTriggerEvent& event);

    bool resting_ = false;
};
