#pragma once
// Lifetimes let callbacks outlive nothing they touch: every timer, tween and
// listener is registered against the Lifetime of the object that owns it and is
// silently dropped once that owner is gone.
#include <memory>

namespace engine {

using LifetimeToken = std::weak_ptr<const void>;  // expires when its Lifetime ends

class Lifetime {
public:
    Lifetime() : m_alive(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;             // a copy would be a second owner
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    LifetimeToken token() const { return m_alive; }
    void end() { m_alive.reset(); }                  // early end, e.g. a view torn down before its object

private:
    std::shared_ptr<const char> m_alive;
};

inline bool isAlive(const LifetimeToken& t) { return !t.expired(); }

// A non-owning pointer that turns null once the pointee's Lifetime ends.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* p, LifetimeToken t) : m_ptr(p), m_token(std::move(t)) {}

    T* get() const { return m_token.expired() ? nullptr : m_ptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }

    template <class U>
    Handle<U> as() const { return Handle<U>(dynamic_cast<U*>(get()), m_token); }

private:
    T* m_ptr = nullptr;
    LifetimeToken m_token;
};

}  // namespace engine
