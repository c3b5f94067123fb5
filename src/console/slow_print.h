#pragma once
// The slow print's state as plain data: the print queue, the text being printed,
// the printing flag, the fast-message mark and onContinue. The console owns the
// character timer and does what these steps tell it to.
//
// A text owns what a Continue tap does to it. The fast-message mark belongs to
// the fast message it was set for and ends with it (a new text, a CLS or a closed
// Continue control ends it too), so no later text inherits it. A slow-printed
// text waits for its answer from its start until the tap that runs its
// onContinue, or until it is closed unanswered; the journey's controls read that
// wait (TextConsole::awaitingAnswer).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "console/console_grid.h"

namespace quill {

// What a tap on Continue asks of the console.
enum class ContinueAction {
    closeFastMessage,  // hide the control and the text area, resume the journey
    callOnContinue,    // stop the timer, then run onContinue (if any)
    fastForward,       // restart the timer at 1 ms per character
    ignore,            // the text has not begun: the player has not seen it yet
};

class SlowPrint {
public:
    void RESETQUE() { m_queue.clear(); }
    void QUESLOWPRINT(const std::string& text) { m_queue += text; }
    // Appends text to the queue and makes the whole queue the text being printed.
    // The queue is kept: callers call RESETQUE before queuing their next text.
    // A new text ends any fast message and waits for its own answer.
    void start(const std::string& text, std::function<void()> onContinue, bool japanese);

    // One tick of the character timer; false once the text has ended (the timer
    // must then stop). The character taken by the final tick is never written:
    // every text of the game carries one spare character for it, on purpose.
    bool coPrintOneCharOfSlowPrint(ConsoleGrid& grid, const ConsoleLayout& layout);

    // Decides a Continue tap and updates the mark and the wait; the console
    // carries it out. A tap before the text's first step (a written character or
    // a "^" line break) is ignored, so a quick second tap cannot skip a text.
    ContinueAction continue_();

    // A fast message is shown: the mark is set and no slow print waits any more.
    void beginFastMessage();
    // The text on the console is gone unanswered (its control closed, the rows
    // cleared or a new screen made): the mark and the wait end with it.
    void closeText();

    const std::string& queue() const { return m_queue; }
    // The rest of the text still to print; valid until the next start.
    std::string_view textBeingPrinted() const { return std::string_view(m_text).substr(m_taken); }
    const std::string& currentCharacter() const { return m_current; }
    bool printing() const { return m_printing; }
    void setPrinting(bool on) { m_printing = on; }
    bool fastMessage() const { return m_fastMessage; }
    void setFastMessage(bool on) { m_fastMessage = on; }
    // True from a slow print's start until its onContinue is called or it is closed.
    bool awaitingAnswer() const { return m_awaiting; }
    // A copy, so a caller may run it while it replaces itself with a new SLOWPRINT.
    std::function<void()> onContinue() const { return m_onContinue; }

private:
    bool textRunning() const { return m_taken < m_text.size(); }

    std::string m_queue;  // absent and empty are the same here
    // The text being printed and how many of its bytes are taken: taking a
    // character moves the count instead of copying the rest, so a long text
    // prints in time linear in its length.
    std::string m_text;
    std::size_t m_taken = 0;
    std::string m_current;
    bool m_printing = false;
    bool m_fastMessage = false;
    bool m_awaiting = false;  // a slow print waits for the tap that runs onContinue
    std::function<void()> m_onContinue;
};

}  // namespace quill
