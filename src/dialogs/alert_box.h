#pragma once
// The game's yes/no question: a grey box in the middle of the screen with an
// optional title, a message and the "✔" and "✘" buttons. Boxes live above every
// scene in the stage's dialog layer and are not tied to any scene, so a scene
// change under an open box leaves it on screen. Only the two buttons answer:
// no timer, no keys. Several boxes may be open; the newest is on top.
#include <functional>
#include <string>

#include "engine.h"

namespace quill {

// `LinuxAlertBox` (and its `LinuxAlertBoxElements`): `Linux` is part of the game's
// own name, not a mark of platform code; the box is the same on every platform.
class LinuxAlertBox {
public:
    // Makes the alert layer `LinuxAlertBoxElements` in the stage's dialog layer.
    explicit LinuxAlertBox(engine::Stage& stage);
    LinuxAlertBox(const LinuxAlertBox&) = delete;
    LinuxAlertBox& operator=(const LinuxAlertBox&) = delete;

    // Draws a box at once, above everything shown, and returns its group (valid
    // until it is answered). Does not wait. "✔" runs onYes, "✘" runs onNo then
    // cleanup2; either may be empty. The caller's function runs before the box is
    // removed, so a function that opens another box leaves that one on screen.
    engine::Group* AlertBox(const std::string& title, const std::string& message, std::function<void()> onYes,
                            std::function<void()> onNo);

    // The clean-up after a "✘": hides the alert layer. Boxes are drawn in groups
    // of their own beside that layer, so this never hides a later box.
    void cleanup2();

    engine::Group& LinuxAlertBoxElements() { return *m_elements; }

private:
    void answer(const engine::Handle<engine::Group>& box, const std::function<void()>& fn, bool declined);

    engine::Stage& m_stage;
    engine::Group* m_elements;  // owned by the dialog layer, which lives as long as the stage
};

}  // namespace quill
