/*
 * Prepares the templates that faces and play figures are built from. The art, colours and collider
 * outlines are loaded or worked out once, when a template is made; the stored function then runs
 * for each object built and only assembles parts from them. Every figure gets a body, its sprites
 * and two child colliders from the same outline: a convex solid one for contacts and a
 * closer-fitting trigger. ItemPhysics is added last and is handed pointers to these parts.
 */
#include "app/PlayTemplates.h"

#include "common/FigureOutline.h"
#include "effects/EfectAutoDelete.h"
#include "engine/core/Scene.h"
#include "engine/geometry/ConvexHull.h"
#include "engine/geometry/InnerOutline.h"
#include "engine/physics/PolygonCollider2D.h"
#include "looks/FaceParts.h"
#include "looks/ItemColorTable.h"
#include "looks/ItemSprites.h"
#include "play/ItemPhysics.h"

namespace {

// The outline is scaled point by point by kFigureOutlineSize, and the solid shape is derived from
// this scaled path, so both colliders share one scale.
std::vector<engine::Vec2> TriggerPath(FIGURE_TYPE type) {
    std::vector<engine::Vec2> path = FigureOutline(type, kFigureColliderDetail);
    for (engine::Vec2& p : path) p = p * kFigureOutlineSize;
    return path;
}

// One convex piece around the trigger polygon: the physics pairs up one shape
// per figure instead of every piece of a hollow outline with every piece of its
// neighbours', which with many small figures cost most of a frame.
std::vector<engine::Vec2> SolidPath(const std::vector<engine::Vec2>& trigger) {
    // The hull comes first, so hollows are already closed when innerOutline works on the shape.
    return engine::innerOutline(engine::convexHull(trigger), kFigureSolidCorners);
}

engine::PolygonCollider2D& AddCollider(engine::GameObject& figure, const char* name,
                                       const std::vector<engine::Vec2>& path, bool trigger) {
    // Each collider sits on a child object of its own under the figure, so it follows the figure's
    // transform.
    engine::GameObject& o = figure.scene().createObject(name, &figure.transform());
    auto& collider = o.addComponent<engine::PolygonCollider2D>(path);
    collider.setTrigger(trigger);
    return collider;
}

}  // namespace

engine::TemplateRef FaceTemplate() {
    auto data = LoadFaceAnimation();
    // A null template tells the caller that the animation did not load.
    if (!data) return nullptr;
    return engine::makeTemplate("Face",
                                [data](engine::GameObject& face) { BuildFace(face, data); });
}

std::vector<engine::TemplateRef> FigureTemplates(const engine::TemplateRef& face,
                                                 const engine::TemplateRef& explosion) {
    const auto art = FigureArt::Load();
    // Without the art the list is empty, not partly filled. Otherwise the templates stand in the
    // order of kFigureTypes.
    if (!art) return {};
    std::vector<engine::TemplateRef> templates;
    for (const FIGURE_TYPE type : kFigureTypes) {
        const std::string name(FigureArtName(type));
        // A missing colour table is no failure: the figure is still built, with an empty colour
        // list.
        auto colors = ItemColorTable::Load(name).value_or(std::vector<ItemColorStruct>{});
        const std::vector<engine::Vec2> triggerPath = TriggerPath(type);
        const std::vector<engine::Vec2> solidPath = SolidPath(triggerPath);
        // Captured by value, because the locals of this pass are gone by the time a figure is
        // built.
        templates.push_back(engine::makeTemplate("Figure_" + name, [=](engine::GameObject& root) {
            auto& body = root.addComponent<engine::Rigidbody2D>(kFigureBody);
            ItemColorController& looks = BuildItemSprites(root, type, *art, colors);
            auto& solid = AddCollider(root, "Collider", solidPath, false);
            auto& trigger = AddCollider(root, "Trigger", triggerPath, true);
            auto& item = root.addComponent<ItemPhysics>();
            item.selfRig2D = &body;
            item.selfCollider = &solid;
            item.selfTriger = &trigger;
            item.script_ItemColorController = &looks;
            item.selfFigureType = type;
            item.template_Explosion = explosion;
            item.template_FaceController = face;
        }));
    }
    return templates;
}
