#include "looks/FaceParts.h"

#include "looks/Eyes.h"

std::shared_ptr<const engine::BoneAnimationData> loadFaceAnimation() {
    return engine::BoneAnimationData::load(kFaceAnimationPath);
}

Face& buildFace(engine::GameObject& face,
                std::shared_ptr<const engine::BoneAnimationData> animation) {
    auto& anim = face.addComponent<engine::BoneAnimation>(std::move(animation));
    anim.setRendererEnabled(false);
    auto& eyes = face.addComponent<Eyes>();
    eyes.animation = anim;
    auto& controller = face.addComponent<Face>();
    controller.animation = anim;
    controller.eyes = eyes;
    return controller;
}
