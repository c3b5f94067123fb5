#pragma once
// The questions one owner has asked and not yet seen answered. Alert boxes are
// tied to no scene, but an owner's answers die with it (they are guarded by its
// lifetime), so a box it leaves behind would sit over the next scene with buttons
// that do nothing. The owner closes its boxes, unanswered, when it hands over,
// and at the latest when it is destroyed.
#include <vector>

#include "engine.h"

namespace quill {

class OwnedQuestions {
public:
    OwnedQuestions() = default;
    OwnedQuestions(const OwnedQuestions&) = delete;
    OwnedQuestions& operator=(const OwnedQuestions&) = delete;
    ~OwnedQuestions() { closeAll(); }

    // `box` as LinuxAlertBox::AlertBox returns it; an answered box drops out by itself.
    void add(engine::Group* box);
    // Removes every box still open, running neither answer. A box closed from
    // inside its own answer is safe: taps run on a copy of the handlers.
    void closeAll();

private:
    std::vector<engine::Handle<engine::Group>> m_open;
};

}  // namespace quill
