#pragma once
// The journey's pause, its messages on the console and Save, Load and Quit's
// open questions: what a message waiting for the reader holds back. The pause
// has one copy, the store's `gamePaused`; the pause toggle's text and which
// controls act follow it and the console. Lives as long as one build of the
// journey; the follow-ups handed to it are guarded by the caller.
#include <functional>
#include <string>

#include "console/text_console.h"
#include "dialogs/owned_questions.h"
#include "engine.h"
#include "journey/journey_controls.h"
#include "journey/resting_menu.h"

namespace quill {

inline constexpr double quickMessageDelayMs = 50;

class JourneyMessages {
public:
    // progressControls: whether the policy's Save, Load and Quit are drawn.
    JourneyMessages(engine::Store& store, TextConsole& console, JourneyControls& controls, RestingMenu& restingMenu,
                    bool progressControls)
        : m_store(store), m_console(console), m_controls(controls), m_restingMenu(restingMenu),
          m_progressControls(progressControls) {}

    void setGamePausedState(bool paused);
    // The journey's one rule for its controls: a slow-printed message owns the
    // console from its start until its Continue runs its follow-up. Until then the
    // status report, Save, Load, Quit, the pause toggle and the resting menu's
    // actions do nothing, so no tap can drop the follow-up (the start of play, a
    // hand-over, an ending, a landmark, a death), mix a second text into it or let
    // the game run under it. A fast message (the status report, a save's or a
    // load's result) waits for nothing and may be replaced.
    bool acceptsControl() const { return !m_console.awaitingAnswer(); }
    // Shows which controls act now: those a waiting message makes inert at half
    // opacity and the resting menu hidden, all back the moment it is answered.
    // Run after each change the journey makes and on every frame, which catches
    // what the console changes by itself.
    void refreshControls();
    bool messageWaiting() const { return m_console.view().continueVisible(); }

    // Pauses and slow-prints text (with its final "."); its Continue runs next.
    void showSlow(const std::string& text, std::function<void()> next);
    // Pauses and prints text (with its final ".") at once; it waits for nothing.
    void showFast(const std::string& text);

    // Save, Load and Quit's open questions. The journey's rule for them: a
    // question lasts until it is answered or the journey tells something that
    // waits for the reader. A slow-printed message (an arrival, an event, a death,
    // a resting action's result) and every way out (leaveFor) close the questions
    // still open, unanswered, so no answer can hide that message or drop its
    // follow-up. A fast message leaves them open.
    OwnedQuestions& questions() { return m_questions; }

private:
    engine::Store& m_store;
    TextConsole& m_console;
    JourneyControls& m_controls;
    RestingMenu& m_restingMenu;
    const bool m_progressControls;
    OwnedQuestions m_questions;
};

}  // namespace quill
