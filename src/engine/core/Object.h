// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything the scene owns (objects and components): a name and a
// life token that weak handles watch.

#include <memory>
#include <string>

namespace engine {

class Object {
public:
    explicit Object(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // False from the moment a destroy is requested (memory goes at frame end).
    bool alive() const { return life_ != nullptr; }
    std::weak_ptr<const void> lifeToken() const { return life_; }

protected:
    void markDestroyed() { life_.reset(); }

private:
    std::string name_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

// A weak handle: get() is null once its object was destroyed (or never set).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = object->lifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) life_ = ptr_->lifeToken();
    }

    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
