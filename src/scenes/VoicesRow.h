// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the parents' Voices row to the languages that have voice lines: in
// another its switch would change nothing, so the row is hidden. Follows the
// app's language as it changes; lives beside the row, not on it, so that it
// still runs while the row is hidden.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AppConfig;

struct VoicesRowDef {
    engine::GameObject* row = nullptr;
    AppConfig* config = nullptr;
};

class VoicesRow : public engine::Component {
public:
    explicit VoicesRow(VoicesRowDef def);

    void start() override;
    void update() override;

private:
    void follow();

    engine::Ref<engine::GameObject> row_;
    AppConfig* config_;
};
