#include "app/PlayTemplates.h"

#include "common/FigureOutline.h"
#include "effects/EfectAutoDelete.h"
#include "engine/core/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "looks/FaceParts.h"
#include "looks/ItemColorTable.h"
#include "looks/ItemSprites.h"
#include "play/ItemPhysics.h"

namespace {

std::vector<engine::Vec2> ColliderPath(FIGURE_TYPE type) {
    std::vector<engine::Vec2> path = FigureOutline(type, kFigureColliderDetail);
    for (engine::Vec2& p : path) p = p * kFigureOutlineSize;
    return path;
}

engine::PolygonCollider2D& AddCollider(engine::GameObject& figure, const char* name, FIGURE_TYPE type,
                                       bool trigger) {
    engine::GameObject& o = figure.scene().createObject(name, &figure.transform());
    auto& collider = o.addComponent<engine::PolygonCollider2D>(ColliderPath(type));
    collider.setTrigger(trigger);
    return collider;
}

}  // namespace

engine::TemplateRef FaceTemplate() {
    auto data = LoadFaceAnimation();
    if (!data) return nullptr;
    return engine::makeTemplate("Face", [data](engine::GameObject& face) { BuildFace(face, data); });
}

std::vector<engine::TemplateRef> FigureTemplates(const engine::TemplateRef& face,
                                                 const engine::TemplateRef& explosion) {
    const auto art = FigureArt::Load();
    if (!art) return {};
    std::vector<engine::TemplateRef> templates;
    for (const FIGURE_TYPE type : kFigureTypes) {
        const std::string name(FigureArtName(type));
        auto colors = ItemColorTable::Load(name).value_or(std::vector<ItemColorStruct>{});
        templates.push_back(engine::makeTemplate("Figure_" + name, [=](engine::GameObject& root) {
            auto& body = root.addComponent<engine::Rigidbody2D>(kFigureBody);
            ItemColorController& looks = BuildItemSprites(root, type, *art, colors);
            auto& solid = AddCollider(root, "Collider", type, false);
            auto& trigger = AddCollider(root, "Trigger", type, true);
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
