#pragma once
// Routes input to the game. Touches and taps are hit-tested against the display
// tree, topmost first, on the unrotated bounds of visible objects; a finger's
// touch or tap may also take a control it just misses (its reach, touch_reach.h).
// A handler that returns true consumes the event. A touch that began on an object keeps going to
// it (per touch id) until it ends or is cancelled. Keys and mouse moves go to
// global listeners, newest first. While `blocked` (a fade runs) nothing is delivered.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/lifetime.h"
#include "core/registration.h"
#include "display/display_object.h"
#include "display/group.h"
#include "input/input_events.h"

namespace engine {

using KeyHandler = std::function<bool(const KeyEvent&)>;
using MouseHandler = std::function<void(const MouseEvent&)>;

// Told of every event handed to the input, in order and whether or not it is
// delivered, and of the end of each piece of input (all the events that one
// window event or one driver command makes). The recorder is one.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void touched(const TouchEvent& e) = 0;
    virtual void tapped(float x, float y, float reach) = 0;
    virtual void keyed(const KeyEvent& e) = 0;
    virtual void moused(float x, float y) = 0;
    virtual void inputEnded() = 0;
};

class Input {
public:
    explicit Input(Group& root) : m_root(root) {}

    Registration onKey(KeyHandler h, LifetimeToken owner);
    Registration onMouse(MouseHandler h, LifetimeToken owner);

    void touch(const TouchEvent& e);
    // `reach`: as TouchEvent::reach.
    void tap(float x, float y, float reach = 0);
    void key(const KeyEvent& e);
    void mouse(float x, float y);

    // One observer at a time; null removes it. It must outlive its attachment.
    void setObserver(InputObserver* observer) { m_observer = observer; }
    // Marks the end of one piece of input for the observer.
    void endPiece() {
        if (m_observer) m_observer->inputEnded();
    }

    void setBlocked(bool b) { m_blocked = b; }
    bool blocked() const { return m_blocked; }

    // The topmost visible object under (x, y) that answers taps or touches, or
    // for a finger with `reach` the control it takes there.
    DisplayObject* hitTest(float x, float y, float reach = 0) const;

private:
    std::vector<Handle<DisplayObject>> targets(float x, float y, float reach, bool touch) const;

    template <class H>
    struct Entry {
        H handler;
        LifetimeToken owner;
        std::shared_ptr<bool> cancelled;
    };
    Group& m_root;
    InputObserver* m_observer = nullptr;
    bool m_blocked = false;
    std::vector<Entry<KeyHandler>> m_keyHandlers;
    std::vector<Entry<MouseHandler>> m_mouseHandlers;
    std::map<int, Handle<DisplayObject>> m_touchFocus;
    std::map<int, std::pair<float, float>> m_touchStart;
};

}  // namespace engine
