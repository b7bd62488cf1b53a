// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/PlayTemplates.h"

#include "common/FigureOutline.h"
#include "effects/RemoveWhenPaused.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "looks/FaceParts.h"
#include "looks/FigureSprites.h"
#include "play/Figure.h"
#include "scenes/FigureSolids.h"

namespace {

// Turns the loaded looks into templates, each holding a function that assembles one object when it
// is run. For a figure, the outline and the solid pieces are worked out once per shape, outside
// that function, and every figure of the shape reuses them. The function then adds body, sprites,
// solid collider and trigger, and ties them together through the fields of Figure. The trigger
// path is the shape's outline scaled by kFigureOutlineSize, and the solid pieces are derived from
// that scaled path.
std::vector<engine::Vec2> triggerPath(FigureType type) {
    std::vector<engine::Vec2> path = figureOutline(type, kFigureColliderDetail);
    for (engine::Vec2& p : path) p = p * kFigureOutlineSize;
    return path;
}

engine::PolygonCollider2D& addTrigger(engine::GameObject& figure,
                                      const std::vector<engine::Vec2>& path) {
    engine::GameObject& o = figure.scene().createObject("Trigger", &figure.transform());
    auto& collider = o.addComponent<engine::PolygonCollider2D>(path);
    collider.setTrigger(true);
    return collider;
}

// A circle for the circle, exact at every size; the other shapes start with
// their finest pieces until the figure's size picks its level of detail.
engine::Collider2D& addSolid(engine::GameObject& figure, const std::vector<SolidDetail>* details) {
    engine::GameObject& o = figure.scene().createObject("Collider", &figure.transform());
    // The circle comes with null details. An empty list takes the same way, which keeps back()
    // below from being called on an empty vector.
    if (!details || details->empty())
        return o.addComponent<engine::CircleCollider2D>(kFigureOutlineSize / 2);
    auto& collider = o.addComponent<engine::PolygonCollider2D>();
    const auto& pieces = details->back().pieces;
    // One path per piece: three pieces would fill paths 0, 1 and 2 of the one collider.
    for (std::size_t i = 0; i < pieces.size(); ++i) collider.setPath(i, pieces[i]);
    return collider;
}

}  // namespace

// The pointer is moved into the function, so the template shares ownership of the animation and
// keeps it alive for faces built later.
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
        // The circle's null makes addSolid choose a circle collider, and its Figure gets null
        // solidDetails too.
        const std::shared_ptr<const std::vector<SolidDetail>> solidDetails =
            type == FigureType::Circle ? nullptr
                                       : std::make_shared<const std::vector<SolidDetail>>(
                                             figureSolidDetails(type, triggerOutline));
        // The capture must be by value, since the function runs after this loop has ended. `art`
        // and `colors` are references, and [=] copies what they refer to, so the template does not
        // depend on `figureLooks` staying alive. The solid pieces are held by shared pointer, so
        // all figures of a shape use one list.
        templates.push_back(engine::makeTemplate("Figure_" + name, [=](engine::GameObject& root) {
            auto& body = root.addComponent<engine::Rigidbody2D>(kFigureBody);
            FigurePaint& looks = buildFigureSprites(root, type, art, colors);
            auto& solid = addSolid(root, solidDetails.get());
            auto& trigger = addTrigger(root, triggerOutline);
            auto& item = root.addComponent<Figure>();
            item.body = &body;
            item.solidCollider = &solid;
            item.solidDetails = solidDetails;
            item.trigger = &trigger;
            item.paint = &looks;
            item.type = type;
            item.explosionTemplate = explosion;
            item.faceTemplate = face;
        }));
    }
    return templates;
}
