/*
 * Turns each touch, tap, key and mouse event into handler calls. The observer hears an event
 * first, even when blocked input then drops it. Touches and taps go down a list of handles built
 * by targets until one object consumes them, and a consumed began fixes where the rest of that
 * touch goes. Keys and mouse moves run over a pruned copy of the listener list, so handlers may
 * add or cancel listeners meanwhile.
 */
#include "input/input.h"

#include <algorithm>

#include "input/touch_reach.h"

namespace engine {

namespace {
template <class E>
void prune(std::vector<E>& v) {
    std::erase_if(v, [](const E& e) { return *e.cancelled || e.owner.expired(); });
}
}  // namespace

// What an event at (x, y) goes to, first to last: for a finger the control its
// reach takes, if it answers this kind of event, then what lies under the point.
std::vector<Handle<DisplayObject>> Input::targets(float x, float y, float reach, bool touch) const {
    std::vector<DisplayObject*> hits = exactHits(hitCandidates(m_root, touch, !touch), x, y);
    if (reach > 0) {
        // Both kinds of control compete here, so a nearest button that answers only taps keeps a
        // touch from reaching a farther control. The one found never holds the point itself, so it
        // cannot be in hits already.
        DisplayObject* reached = reachedControl(hitCandidates(m_root, true, true), x, y, reach);
        if (reached && (touch ? reached->answersTouches() : reached->answersTaps()))
            hits.insert(hits.begin(), reached);
    }
    // Handles, not pointers: a handler may delete objects later in the list.
    std::vector<Handle<DisplayObject>> handles;
    for (auto* h : hits) handles.push_back(h->handle());
    return handles;
}

DisplayObject* Input::hitTest(float x, float y, float reach) const {
    const std::vector<DisplayObject*> candidates = hitCandidates(m_root, true, true);
    if (reach > 0)
        if (DisplayObject* reached = reachedControl(candidates, x, y, reach)) return reached;
    const std::vector<DisplayObject*> hits = exactHits(candidates, x, y);
    return hits.empty() ? nullptr : hits.front();
}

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
        // An end dropped while blocked leaves its focus behind; a new touch with the same id must
        // not inherit it.
        m_touchFocus.erase(e.id);
    }
    auto start = m_touchStart.find(e.id);
    if (start != m_touchStart.end()) {
        e.xStart = start->second.first;
        e.yStart = start->second.second;
    }
    const bool ending = e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled;
    auto focus = m_touchFocus.find(e.id);
    // If the focused object is gone, the event is dropped, not offered to what lies beneath.
    if (e.phase != TouchPhase::began && focus != m_touchFocus.end()) {
        // The object that took the touch keeps it, even when the finger leaves it.
        if (DisplayObject* o = focus->second.get()) o->dispatchTouch(e);
    } else {
        for (auto& h : targets(e.x, e.y, e.reach, true)) {
            DisplayObject* o = h.get();
            if (!o) continue;
            if (o->dispatchTouch(e)) {
                // The handler may have deleted its own object, so the handle is tested again.
                if (e.phase == TouchPhase::began && h) m_touchFocus[e.id] = h;
                break;
            }
        }
    }
    // This comes after the dispatch, so the focused object still gets the final event.
    if (ending) {
        m_touchFocus.erase(e.id);
        m_touchStart.erase(e.id);
    }
}

void Input::tap(float x, float y, float reach) {
    if (m_observer) m_observer->tapped(x, y, reach);
    if (m_blocked) return;
    TapEvent e{x, y, 1};
    for (auto& h : targets(x, y, reach, false))
        if (DisplayObject* o = h.get(); o && o->dispatchTap(e)) return;
}

void Input::key(const KeyEvent& e) {
    if (m_observer) m_observer->keyed(e);
    if (m_blocked) return;
    prune(m_keyHandlers);
    auto snapshot = m_keyHandlers;
    // The copies share the cancelled flag, so a listener cancelled by an earlier handler of this
    // event is skipped; one added now waits for the next event.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (!*it->cancelled && !it->owner.expired() && it->handler(e)) return;
}

void Input::mouse(float x, float y) {
    if (m_observer) m_observer->moused(x, y);
    if (m_blocked) return;
    prune(m_mouseHandlers);
    auto snapshot = m_mouseHandlers;
    MouseEvent e{x, y};
    // Unlike a key handler, no listener here can consume the event.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (!*it->cancelled && !it->owner.expired()) it->handler(e);
}

}  // namespace engine
