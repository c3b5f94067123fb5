/*
 * Keeps an object's place, look and listeners, and works out how it appears within its chain of
 * parents. Setters report a change to the topmost group, which is how the tree learns that
 * something must be drawn again. Position, visibility and alpha are stored relative to the parent,
 * and the content and effective queries walk up the parents on each call. Taps and touches go to
 * the object's own listeners, whose cancelled entries are cleared at the next dispatch.
 */
#include "display/display_object.h"

#include <algorithm>

#include "core/degrees.h"
#include "display/group.h"

namespace engine {

// These names also go into JSON as the "displayObject" field (writeObject), so changing one
// changes that output.
const char* toString(ObjectType t) {
    switch (t) {
        case ObjectType::group: return "group";
        case ObjectType::image: return "image";
        case ObjectType::rect: return "rect";
        case ObjectType::text: return "text";
    }
    return "unknown";
}

const char* toString(TouchPhase p) {
    switch (p) {
        case TouchPhase::began: return "began";
        case TouchPhase::moved: return "moved";
        case TouchPhase::ended: return "ended";
        case TouchPhase::cancelled: return "cancelled";
    }
    return "unknown";
}

DisplayObject::~DisplayObject() = default;

DisplayObject& DisplayObject::top() {
    DisplayObject* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

void DisplayObject::markChanged() {
    // Only a group can hold a picture's tree; a lone leaf being made has no one to tell.
    DisplayObject& root = top();
    if (root.m_type == ObjectType::group) static_cast<Group&>(root).noteChanged(*this);
}

void DisplayObject::markContentChanged() {
    // Raised before the report, so that whoever is told already finds the new revision.
    ++m_contentRevision;
    markChanged();
}

void DisplayObject::setPosition(float x, float y) {
    if (x == m_x && y == m_y) return;
    m_x = x;
    m_y = y;
    markChanged();
}

void DisplayObject::setRotation(float degrees) {
    if (degrees == m_rotation) return;
    m_rotation = degrees;
    markChanged();
}

void DisplayObject::setAlpha(float a) {
    // Clamped before the comparison, so setting 1.5 on an opaque object counts as no change.
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == m_alpha) return;
    m_alpha = a;
    markChanged();
}

void DisplayObject::setVisible(bool v) {
    if (v == m_visible) return;
    m_visible = v;
    markChanged();
}

void DisplayObject::setAnchor(float ax, float ay) {
    m_anchorX = ax;
    m_anchorY = ay;
    markChanged();
}

void DisplayObject::contentPosition(float& cx, float& cy) const {
    cx = m_x;
    cy = m_y;
    // Works outwards one group at a time, turning before shifting, since a group's own position is
    // in its parent's units. A child at (10, 0) in a top group at (100, 50) turned by 90 degrees
    // comes to (0, 10), then (100, 60).
    for (const Group* p = m_parent; p; p = p->parent()) {
        // Groups may be rotated; rotate the offset around the group's origin.
        if (p->rotation() != 0) {
            const SineCosine turn = sinCosDegrees(p->rotation());
            // Both results are worked out before cx is overwritten, as ny needs the old cx too.
            double nx = cx * turn.cos - cy * turn.sin;
            double ny = cx * turn.sin + cy * turn.cos;
            cx = float(nx);
            cy = float(ny);
        }
        cx += p->x();
        cy += p->y();
    }
}

Bounds DisplayObject::contentBounds() const {
    float cx, cy;
    contentPosition(cx, cy);
    float w = width(), h = height();
    Bounds b;
    // The anchor is a fraction of the size: a 100 x 40 object anchored at (0.5, 0.5) and placed at
    // (200, 100) spans 150..250 by 80..120. Rotation of parents moves the anchor point, but the
    // box stays upright.
    b.left = cx - m_anchorX * w;
    b.top = cy - m_anchorY * h;
    b.right = b.left + w;
    b.bottom = b.top + h;
    return b;
}

bool DisplayObject::effectivelyVisible() const {
    for (const DisplayObject* o = this; o; o = o->m_parent)
        if (!o->m_visible || o->m_alpha <= 0) return false;
    return true;
}

float DisplayObject::effectiveAlpha() const {
    float a = 1;
    // Alphas multiply, so 0.5 inside a group of 0.5 gives 0.25; the visible flags play no part
    // here.
    for (const DisplayObject* o = this; o; o = o->m_parent) a *= o->m_alpha;
    return a;
}

Registration DisplayObject::onTap(TapHandler h) {
    auto c = std::make_shared<bool>(false);
    // The listener entry owns the flag and the Registration only watches it, so a Registration
    // kept after the entry is gone is simply inactive.
    m_tapListeners.push_back({std::move(h), c});
    return Registration(c);
}

Registration DisplayObject::onTouch(TouchHandler h) {
    auto c = std::make_shared<bool>(false);
    m_touchListeners.push_back({std::move(h), c});
    return Registration(c);
}

bool DisplayObject::answersTaps() const {
    // Cancelled listeners stay in the list until the next dispatch, so a list that is not empty
    // proves nothing.
    return std::any_of(m_tapListeners.begin(), m_tapListeners.end(), [](auto& l) { return !*l.cancelled; });
}

bool DisplayObject::answersTouches() const {
    return std::any_of(m_touchListeners.begin(), m_touchListeners.end(), [](auto& l) { return !*l.cancelled; });
}

namespace {
// Runs listeners newest first. A listener may destroy this very object (a button
// that closes its dialog), so the object's lifetime is checked after every call.
template <class L, class E>
bool dispatchTo(std::vector<L>& listeners, const E& e, const LifetimeToken& alive) {
    // The copy keeps the handlers alive and the iteration valid if a handler adds listeners or
    // destroys the object. One added meanwhile first runs at the next dispatch.
    std::vector<L> snapshot = listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // The flag is shared with the copy, so a listener cancelled by a newer one during this
        // dispatch is skipped.
        if (*it->cancelled) continue;
        bool consumed = it->handler(e);
        if (consumed) return true;
        // Once the object is gone its older listeners must not run, and the event counts as
        // consumed.
        if (alive.expired()) return true;
    }
    return false;
}
}  // namespace

bool DisplayObject::dispatchTap(const TapEvent& e) {
    std::erase_if(m_tapListeners, [](auto& l) { return *l.cancelled; });
    return dispatchTo(m_tapListeners, e, m_lifetime.token());
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
    std::erase_if(m_touchListeners, [](auto& l) { return *l.cancelled; });
    return dispatchTo(m_touchListeners, e, m_lifetime.token());
}

void DisplayObject::removeSelf() {
    if (m_parent) m_parent->remove(this);
}

}  // namespace engine
