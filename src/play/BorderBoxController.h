#pragma once
// A wall's coloured plane that can flash inwards for half a second.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

class BorderBoxController : public engine::Component {
public:
    engine::MeshRenderer* planeMeshRender = nullptr;
    engine::Color32 planeColor;

    // Moves the plane inwards (by 7.5 % of the wall) and hides it again after 0.5 s.
    void Show();
    void Hide();

    void start() override;
};
