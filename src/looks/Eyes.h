#pragma once
// The eyes of a face: every frame the pupils turn towards the finger (or the
// pressed mouse) and go back to the middle when it is lifted; while the face
// is shown they blink every 2 to 5 seconds of game time; before the first
// frame they take a random pupil picture and, about half of the time, the
// female eye pictures. The bones "EyeL", "EyeR", "PupilL", "PupilR" of the
// face's animation are the eyes.

#include <string>

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "looks/Face.h"

class Eyes : public engine::Component {
public:
    engine::Ref<engine::BoneAnimation> animation;
    bool isButtonDown = false;  // desktop: the left mouse button is held
    bool isFemale = false;

    FaceKind faceKind() const { return faceKind_; }
    // Chooses the blink clip of the next blinks.
    void setFaceKind(FaceKind value) { faceKind_ = value; }
    // true: one more blink chain, the first blink 2 to 5 s from now; false:
    // cancels every pending blink.
    void setBlinking(bool flag);

    void start() override { pickRandomEyes(); }
    void update() override;

private:
    void blink();
    std::string blinkClip() const;
    void pickRandomEyes();
    // `pos`: a world point; any phase but ended looks, ended sends the pupils home.
    void movePupils(engine::Vec3 pos, engine::TouchPhase tType);

    FaceKind faceKind_ = FaceKind::Normal;
};
