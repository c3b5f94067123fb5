#include "input/input.h"

#include <algorithm>

namespace engine {

namespace {
// Depth-first, last child first: the first hit found is the topmost one.
DisplayObject* findHit(const Group& g, float x, float y, bool wantTouch, bool wantTap) {
    if (!g.visible() || g.alpha() <= 0) return nullptr;
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject* o = it->get();
        if (!o->visible() || o->alpha() <= 0) continue;
        if (o->type() == ObjectType::group) {
            if (auto* hit = findHit(static_cast<const Group&>(*o), x, y, wantTouch, wantTap)) return hit;
        }
        bool answers = (wantTouch && o->answersTouches()) || (wantTap && o->answersTaps());
        if (answers && o->contentBounds().contains(x, y)) return o;
    }
    return nullptr;
}

// Every candidate under the point, topmost first, for events that fall through.
void collectHits(const Group& g, float x, float y, bool wantTouch, std::vector<DisplayObject*>& out) {
    if (!g.visible() || g.alpha() <= 0) return;
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject* o = it->get();
        if (!o->visible() || o->alpha() <= 0) continue;
        if (o->type() == ObjectType::group) collectHits(static_cast<const Group&>(*o), x, y, wantTouch, out);
        bool answers = wantTouch ? o->answersTouches() : o->answersTaps();
        if (answers && o->contentBounds().contains(x, y)) out.push_back(o);
    }
}

template <class E>
void prune(std::vector<E>& v) {
    std::erase_if(v, [](const E& e) { return *e.cancelled || e.owner.expired(); });
}
}  // namespace

DisplayObject* Input::hitTest(float x, float y) const { return findHit(m_root, x, y, true, true); }

Registration Input::onKey(KeyHandler h, LifetimeToken owner) {
    auto c = std::make_shared<bool>(false);
    m_keyHandlers.push_back({std::move(h), std::move(owner), c});
    return Registration(c);
}

Registration Input::onMouse(MouseHandler h, LifetimeToken owner) {
    auto c = std::make_shared<bool>(false);
    m_mouseHandlers.push_back({std::move(h), std::move(owner), c});
    return Registration(c);
}

void Input::touch(const TouchEvent& raw) {
    if (m_observer) m_observer->touched(raw);
    if (m_blocked) return;
    TouchEvent e = raw;
    if (e.phase == TouchPhase::began) {
        m_touchStart[e.id] = {e.x, e.y};
        m_touchFocus.erase(e.id);
    }
    auto start = m_touchStart.find(e.id);
    if (start != m_touchStart.end()) {
        e.xStart = start->second.first;
        e.yStart = start->second.second;
    }
    const bool ending = e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled;
    auto focus = m_touchFocus.find(e.id);
    if (e.phase != TouchPhase::began && focus != m_touchFocus.end()) {
        // The object that took the touch keeps it, even when the finger leaves it.
        if (DisplayObject* o = focus->second.get()) o->dispatchTouch(e);
    } else {
        std::vector<DisplayObject*> hits;
        collectHits(m_root, e.x, e.y, true, hits);
        std::vector<Handle<DisplayObject>> handles;
        for (auto* h : hits) handles.push_back(h->handle());
        for (auto& h : handles) {
            DisplayObject* o = h.get();
            if (!o) continue;
            if (o->dispatchTouch(e)) {
                if (e.phase == TouchPhase::began && h) m_touchFocus[e.id] = h;
                break;
            }
        }
    }
    if (ending) {
        m_touchFocus.erase(e.id);
        m_touchStart.erase(e.id);
    }
}

void Input::tap(float x, float y) {
    if (m_observer) m_observer->tapped(x, y);
    if (m_blocked) return;
    std::vector<DisplayObject*> hits;
    collectHits(m_root, x, y, false, hits);
    std::vector<Handle<DisplayObject>> handles;
    for (auto* h : hits) handles.push_back(h->handle());
    TapEvent e{x, y, 1};
    for (auto& h : handles)
        if (DisplayObject* o = h.get(); o && o->dispatchTap(e)) return;
}

void Input::key(const KeyEvent& e) {
    if (m_observer) m_observer->keyed(e);
    if (m_blocked) return;
    prune(m_keyHandlers);
    auto snapshot = m_keyHandlers;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (!*it->cancelled && !it->owner.expired() && it->handler(e)) return;
}

void Input::mouse(float x, float y) {
    if (m_observer) m_observer->moused(x, y);
    if (m_blocked) return;
    prune(m_mouseHandlers);
    auto snapshot = m_mouseHandlers;
    MouseEvent e{x, y};
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (!*it->cancelled && !it->owner.expired()) it->handler(e);
}

}  // namespace engine
