#include "looks/FaceParts.h"

#include "looks/Face_Eyes.h"

std::shared_ptr<const engine::BoneAnimationData> LoadFaceAnimation() {
    return engine::BoneAnimationData::load(kFaceAnimationPath);
}

FaceController& BuildFace(engine::GameObject& face,
                          std::shared_ptr<const engine::BoneAnimationData> animation) {
    auto& anim = face.addComponent<engine::BoneAnimation>(std::move(animation));
    anim.setRendererEnabled(false);
    auto& eyes = face.addComponent<Face_Eyes>();
    eyes.selfAnim = anim;
    auto& controller = face.addComponent<FaceController>();
    controller.selfAnim = anim;
    controller.script_Face_Eyes = eyes;
    return controller;
}
