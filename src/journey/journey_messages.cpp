#include "journey/journey_messages.h"

#include "game/store_keys.h"

namespace quill {

void JourneyMessages::setGamePausedState(bool paused) {
    m_store.set(keys::gamePaused, paused);
    refreshControls();
}

// Runs every frame too, so the pause label also follows a pause set from
// outside the journey (a driver script's `set gamePaused`).
void JourneyMessages::refreshControls() {
    m_controls.setPauseText(m_store.get(keys::gamePaused).isTrue());
    const bool free = acceptsControl();
    m_controls.showAvailable(free, m_progressControls);
    m_restingMenu.setAvailable(free);
}

void JourneyMessages::showSlow(const std::string& text, std::function<void()> next) {
    m_questions.closeAll();  // the message waits for the reader; a question's answer would hide it
    m_console.RESETQUE();
    setGamePausedState(true);
    m_console.showTextArea();
    m_console.CLS();
    m_console.QUESLOWPRINT(text + ".");
    m_console.SLOWPRINT(quickMessageDelayMs, "", std::move(next));
    refreshControls();
}

void JourneyMessages::showFast(const std::string& text) {
    m_console.RESETQUE();
    setGamePausedState(true);
    m_console.showTextArea();
    m_console.CLS();
    m_console.PRINTFAST(text + ".");
    refreshControls();
}

}  // namespace quill
