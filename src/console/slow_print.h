#pragma once
// The slow print's state as plain data: the print queue, the text being printed,
// the printing flag, the fast-message mark and onContinue. The console owns the
// character timer and does what these steps tell it to.
#include <functional>
#include <string>

#include "console/console_grid.h"

namespace quill {

// What a tap on Continue asks of the console.
enum class ContinueAction {
    closeFastMessage,  // hide the control and the text area, resume the journey
    callOnContinue,    // stop the timer, then run onContinue (if any)
    fastForward,       // restart the timer at 1 ms per character
};

class SlowPrint {
public:
    void RESETQUE() { m_queue.clear(); }
    void QUESLOWPRINT(const std::string& text) { m_queue += text; }
    // Appends text to the queue and makes the whole queue the text being printed.
    // The queue is kept: callers call RESETQUE before queuing their next text.
    void start(const std::string& text, std::function<void()> onContinue, bool japanese);

    // One tick of the character timer; false once the text has ended (the timer
    // must then stop). The character taken by the final tick is never written:
    // every text of the game carries one spare character for it, on purpose.
    bool coPrintOneCharOfSlowPrint(ConsoleGrid& grid, const ConsoleLayout& layout);

    // Decides a Continue tap and updates the mark; the console carries it out.
    ContinueAction continue_();

    const std::string& queue() const { return m_queue; }
    const std::string& textBeingPrinted() const { return m_text; }
    const std::string& currentCharacter() const { return m_current; }
    bool printing() const { return m_printing; }
    void setPrinting(bool on) { m_printing = on; }
    bool fastMessage() const { return m_fastMessage; }
    void setFastMessage(bool on) { m_fastMessage = on; }
    // A copy, so a caller may run it while it replaces itself with a new SLOWPRINT.
    std::function<void()> onContinue() const { return m_onContinue; }

private:
    std::string takeCharacter(bool japanese);

    std::string m_queue;  // absent and empty are the same here
    std::string m_text;
    std::string m_current;
    bool m_printing = false;
    bool m_fastMessage = false;
    std::function<void()> m_onContinue;
};

}  // namespace quill
