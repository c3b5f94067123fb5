/*
 * Tracks boxes by handles that are tested before use, so null ones are dropped or skipped.
 */
#include "dialogs/owned_questions.h"

#include <algorithm>

namespace quill {

void OwnedQuestions::add(engine::Group* box) {
    std::erase_if(m_open, [](const engine::Handle<engine::Group>& h) { return !h; });
    if (box) m_open.push_back(box->handle<engine::Group>());
}

void OwnedQuestions::closeAll() {
    std::vector<engine::Handle<engine::Group>> open;
    // Emptied before the removals, so a call back into this object cannot disturb the loop.
    open.swap(m_open);
    for (const auto& h : open)
        if (engine::Group* g = h.get()) g->removeSelf();
}

}  // namespace quill
