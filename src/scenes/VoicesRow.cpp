// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/VoicesRow.h"

#include <string>

#include "audio/VoiceLanguages.h"
#include "config/AppConfig.h"
#include "engine/core/GameObject.h"

VoicesRow::VoicesRow(VoicesRowDef def) : row_(def.row), config_(def.config) {}

void VoicesRow::start() {
    follow();
}

void VoicesRow::update() {
    follow();
}

void VoicesRow::follow() {
    engine::GameObject* row = row_.get();
    if (!row || !config_) return;
    // Before the app has its language there is nothing to judge by.
    const std::string& code = config_->currentLanguage();
    const bool voiced = code.empty() || hasVoiceLines(code);
    if (row->activeSelf() != voiced) row->setActive(voiced);
}
