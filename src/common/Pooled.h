#pragma once
// Base of every pooled object: which pool made it and from which template.

#include <cstdint>

#include "engine/core/Component.h"

class ObjectPool;

class Pooled : public engine::Component {
public:
    ObjectPool* pool() const { return pool_; }
    void setPool(ObjectPool* pool) { pool_ = pool; }
    std::int32_t templateId() const { return templateId_; }
    void setTemplateId(std::int32_t id) { templateId_ = id; }

protected:
    ObjectPool* pool_ = nullptr;
    std::int32_t templateId_ = 0;
};
