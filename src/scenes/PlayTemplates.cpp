#include "scenes/PlayTemplates.h"

#include "common/FigureOutline.h"
#include "effects/RemoveWhenPaused.h"
#include "engine/core/Scene.h"
#include "engine/geometry/ConvexHull.h"
#include "engine/geometry/InnerOutline.h"
#include "engine/physics/PolygonCollider2D.h"
#include "looks/FaceParts.h"
#include "looks/FigureSprites.h"
#include "play/Figure.h"

namespace {

std::vector<engine::Vec2> triggerPath(FigureType type) {
    std::vector<engine::Vec2> path = figureOutline(type, kFigureColliderDetail);
    for (engine::Vec2& p : path) p = p * kFigureOutlineSize;
    return path;
}

// One convex piece around the trigger polygon: the physics pairs up one shape
// per figure instead of every piece of a hollow outline with every piece of its
// neighbours', which with many small figures cost most of a frame.
std::vector<engine::Vec2> solidPath(const std::vector<engine::Vec2>& trigger) {
    return engine::innerOutline(engine::convexHull(trigger), kFigureSolidCorners);
}

engine::PolygonCollider2D& addCollider(engine::GameObject& figure, const char* name,
                                       const std::vector<engine::Vec2>& path, bool trigger) {
    engine::GameObject& o = figure.scene().createObject(name, &figure.transform());
    auto& collider = o.addComponent<engine::PolygonCollider2D>(path);
    collider.setTrigger(trigger);
    return collider;
}

}  // namespace

engine::TemplateRef faceTemplate(std::shared_ptr<const engine::BoneAnimationData> animation) {
    return engine::makeTemplate("Face",
                                [animation = std::move(animation)](engine::GameObject& face) {
                                    buildFace(face, animation);
                                });
}

std::vector<engine::TemplateRef> figureTemplates(const FigureLooks& figureLooks,
                                                 const engine::TemplateRef& face,
                                                 const engine::TemplateRef& explosion) {
    const FigureArt& art = figureLooks.art;
    std::vector<engine::TemplateRef> templates;
    for (const FigureType type : kFigureTypes) {
        const std::string name(figureArtName(type));
        const std::vector<ColorEntry>& colors = figureLooks.colorsOf(type);
        const std::vector<engine::Vec2> triggerOutline = triggerPath(type);
        const std::vector<engine::Vec2> solidOutline = solidPath(triggerOutline);
        templates.push_back(engine::makeTemplate("Figure_" + name, [=](engine::GameObject& root) {
            auto& body = root.addComponent<engine::Rigidbody2D>(kFigureBody);
            FigurePaint& looks = buildFigureSprites(root, type, art, colors);
            auto& solid = addCollider(root, "Collider", solidOutline, false);
            auto& trigger = addCollider(root, "Trigger", triggerOutline, true);
            auto& item = root.addComponent<Figure>();
            item.body = &body;
            item.solidCollider = &solid;
            item.trigger = &trigger;
            item.paint = &looks;
            item.type = type;
            item.explosionTemplate = explosion;
            item.faceTemplate = face;
        }));
    }
    return templates;
}
