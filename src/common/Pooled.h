// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every pooled object: the template it was made from, its key in the pool.

#include <cstdint>

#include "engine/core/Component.h"

class Pooled : public engine::Component {
public:
    std::int32_t templateId() const { return templateId_; }
    void setTemplateId(std::int32_t id) { templateId_ = id; }

private:
    std::int32_t templateId_ = 0;
};
