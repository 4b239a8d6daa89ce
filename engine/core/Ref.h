#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

// Base of everything a Ref can point at (scene objects and components).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _lifetime->alive = false; }

    const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }
    bool IsAlive() const { return _lifetime->alive; }

protected:
    void MarkDestroyed() { _lifetime->alive = false; }

private:
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
};

// A weak handle: reads null once its target has been destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _lifetime = target->GetLifetime();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _lifetime(other._lifetime), _target(other._target) {}

    T* Get() const { return _lifetime && _lifetime->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        _lifetime.reset();
        _target = nullptr;
    }

    // A Ref to the same target seen as a derived type, or null when it is not one.
    template <class U> Ref<U> Cast() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    template <class U> friend class Ref;
    std::shared_ptr<Lifetime> _lifetime;
    T* _target = nullptr;
};

} // namespace engine
