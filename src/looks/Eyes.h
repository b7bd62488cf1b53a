// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eyes of a face: the pupils turn towards the point they are shown (the
// finger, or the pressed mouse, handed down by whoever reads the input) and go
// back to the middle when told the finger was lifted; while the face
// is shown they blink every 2 to 5 seconds of game time; before the first
// frame they take a random pupil picture and, about half of the time, the
// female eye pictures. The bones "EyeL", "EyeR", "PupilL", "PupilR" of the
// face's animation are the eyes.

#include <string>
#include <utility>

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "looks/Face.h"

class Eyes : public engine::Component {
public:
    engine::Ref<engine::BoneAnimation> animation;
    bool isFemale = false;

    FaceKind faceKind() const { return faceKind_; }
    // Chooses the blink clip of the next blinks.
    void setFaceKind(FaceKind value) { faceKind_ = value; }
    // true: one more blink chain, the first blink 2 to 5 s from now; false:
    // cancels every pending blink.
    void setBlinking(bool flag);
    // While held (the face laughs with its eyes shut) no blink plays: a blink
    // under way stops, and those that come due are skipped, their chains going on.
    void setBlinksHeld(bool held);

    // Turns both pupils towards a world point, unless it lies on one of them.
    void lookAt(engine::Vec3 world);
    // Sends the pupils back to the middle.
    void lookStraight();

    void start() override { pickRandomEyes(); }

private:
    void blink();
    std::string blinkClip() const;
    void pickRandomEyes();
    // The two pupil bones; nulls without them.
    std::pair<engine::Bone*, engine::Bone*> pupils() const;

    FaceKind faceKind_ = FaceKind::Normal;
    bool blinksHeld_ = false;
};
