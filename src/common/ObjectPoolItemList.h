#pragma once
// Base of every pooled object: which pool made it and from which template.

#include <cstdint>

#include "engine/core/Component.h"

class ObjectPoolControllerList;

class ObjectPoolItemList : public engine::Component {
public:
    ObjectPoolControllerList* ObjectPool() const { return objectPool; }
    void ObjectPool(ObjectPoolControllerList* pool) { objectPool = pool; }
    std::int32_t ObjectTemplateId() const { return objectTemplateId; }
    void ObjectTemplateId(std::int32_t id) { objectTemplateId = id; }

protected:
    ObjectPoolControllerList* objectPool = nullptr;
    std::int32_t objectTemplateId = 0;
};
