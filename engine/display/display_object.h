#pragma once
// The display tree. Every object is centred on its position (anchor 0.5, 0.5)
// unless its anchor is changed; positions are relative to the parent group.
// Any change that could alter the picture marks the tree changed, so the windowed
// backend presents a new frame only when something visible changed, and tells
// the tree's observer which object it concerns (see tree_observer.h), so a
// backend can repaint only where the picture changed. What was painted where is
// the backend's to keep, not the tree's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetime.h"
#include "core/registration.h"
#include "input/input_events.h"

namespace engine {

class Group;

struct Bounds {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

enum class ObjectType { group, image, rect, text };
const char* toString(ObjectType t);

// A handler returns true when it consumed the event (it then reaches nobody else).
using TapHandler = std::function<bool(const TapEvent&)>;
using TouchHandler = std::function<bool(const TouchEvent&)>;

class DisplayObject {
public:
    explicit DisplayObject(ObjectType type) : m_type(type) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    ObjectType type() const { return m_type; }
    Group* parent() const { return m_parent; }

    float x() const { return m_x; }
    float y() const { return m_y; }
    void setPosition(float x, float y);
    void setX(float x) { setPosition(x, m_y); }
    void setY(float y) { setPosition(m_x, y); }
    float rotation() const { return m_rotation; }  // degrees, clockwise
    void setRotation(float degrees);
    float alpha() const { return m_alpha; }
    void setAlpha(float a);
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    float anchorX() const { return m_anchorX; }
    float anchorY() const { return m_anchorY; }
    void setAnchor(float ax, float ay);

    // Size in local units (a text's size is measured from its font).
    virtual float width() const = 0;
    virtual float height() const = 0;

    // Position of the object's anchor point in content coordinates.
    void contentPosition(float& cx, float& cy) const;
    // Unrotated bounds in content coordinates.
    Bounds contentBounds() const;
    // Visible, and every ancestor visible, and not fully transparent on the way up.
    bool effectivelyVisible() const;
    float effectiveAlpha() const;

    // Listeners live as long as the object; the returned registration cancels early.
    Registration onTap(TapHandler h);
    Registration onTouch(TouchHandler h);
    bool answersTaps() const;
    bool answersTouches() const;
    bool dispatchTap(const TapEvent& e);      // true if consumed
    bool dispatchTouch(const TouchEvent& e);  // true if consumed

    LifetimeToken lifetime() const { return m_lifetime.token(); }
    template <class T = DisplayObject>
    Handle<T> handle() { return Handle<T>(dynamic_cast<T*>(this), m_lifetime.token()); }

    // Counts the changes to what a backend's texture of the object holds (a
    // text's letters, font, colour), so that a cached texture knows it is old.
    unsigned contentRevision() const { return m_contentRevision; }

    // Removes this object from its parent and destroys it. `this` is invalid afterwards.
    void removeSelf();

protected:
    void markChanged();         // the picture may differ where this object is
    // The root of this object's tree, for notes that concern the whole picture.
    DisplayObject& top();
    void markContentChanged();  // also makes cached textures of it old
    friend class Group;

private:
    template <class H>
    struct Listener {
        H handler;
        std::shared_ptr<bool> cancelled;
    };

    ObjectType m_type;
    Group* m_parent = nullptr;
    float m_x = 0, m_y = 0, m_rotation = 0, m_alpha = 1;
    float m_anchorX = 0.5f, m_anchorY = 0.5f;
    bool m_visible = true;
    std::vector<Listener<TapHandler>> m_tapListeners;
    std::vector<Listener<TouchHandler>> m_touchListeners;
    unsigned m_contentRevision = 0;
    Lifetime m_lifetime;  // last member: ends first, before the rest is torn down
};

}  // namespace engine
