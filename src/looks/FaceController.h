#pragma once
// What a figure's face shows: one of four emotions (a clip of the face's bone
// animation and a mouth picture drawn at random), a laugh with its sound that
// ends in the emotion it interrupted, the normal or the small one-eyed face,
// and shown or hidden. The eyes (Face_Eyes) blink while the face is shown.

#include <string>

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Component.h"

class Face_Eyes;

class FaceController : public engine::Component {
public:
    enum class EMOTION_TYPE { none = 0, normal = 1, sad = 2, agly = 3, think = 4, COUNT = 5 };
    enum class FACE_TYPE { normal = 0, mini = 1 };

    engine::Ref<engine::BoneAnimation> selfAnim;
    engine::Ref<Face_Eyes> script_Face_Eyes;
    bool isShow = false;
    EMOTION_TYPE prevEmotion = EMOTION_TYPE::none;
    FACE_TYPE currentFaceType = FACE_TYPE::normal;

    // Shows or hides the face; showing starts the blinking and sets a new emotion.
    // A hidden face still plays and laughs, it is only not drawn.
    void Show(bool flag);
    // A random emotion other than the last one set.
    void SetEmotion();
    // Laughs, with the laugh sound (through the audio controller, when there is
    // one), unless already laughing; the laugh clip's
    // "OnLaughtComplete" trigger brings back the emotion set last.
    void Laught();
    bool IsLaught() const;

    FACE_TYPE CurrentFaceType() const { return currentFaceType; }
    // Switches between the normal and the small one-eyed face.
    void CurrentFaceType(FACE_TYPE value);

    // Swaps the face's placeholder atlas materials for the loaded images and
    // listens for the laugh's end.
    void start() override;

private:
    void SetEmotion(EMOTION_TYPE emotionType);
    void OnUserTriggerDelegate(const engine::UserTriggerEvent& event);
};
