#include "console/slow_print.h"

#include "console/text_bytes.h"

namespace quill {

void SlowPrint::start(const std::string& text, std::function<void()> onContinue, bool japanese) {
    m_onContinue = std::move(onContinue);
    m_queue += text;
    if (japanese) m_queue = replaceStringOfRomajiWithDoubleWidthCHaracters2(m_queue);
    m_text = m_queue;
    // Everything a tap reads now belongs to this text: a printing flag or a
    // fast-message mark left by an earlier text is not carried into it.
    m_taken = 0;
    m_printing = false;
    m_fastMessage = false;
    m_awaiting = true;
}

// The Latin layout always takes one byte, so a multi-byte character is written a
// byte per cell. The Japanese layout takes three bytes unless isAscii says one.
bool SlowPrint::coPrintOneCharOfSlowPrint(ConsoleGrid& grid, const ConsoleLayout& layout) {
    const std::string_view rest = textBeingPrinted();
    const std::size_t step = characterBytes(rest, layout.japanese && !isAscii(rest));
    m_current.assign(rest.substr(0, step));
    m_taken += step;
    if (!textRunning()) {
        m_printing = false;
        return false;
    }
    if (m_current == layout.lineBreakMarks[0] || m_current == layout.lineBreakMarks[1]) {
        grid.NEWENDLINE();  // a line break does not set the printing flag
    } else {
        m_printing = true;
        grid.PRINT(m_current);
    }
    return true;
}

ContinueAction SlowPrint::continue_() {
    if (m_fastMessage) {
        m_fastMessage = false;
        return ContinueAction::closeFastMessage;
    }
    // Taken bytes with text still to come: the first step is behind it.
    if (textRunning()) return m_taken > 0 ? ContinueAction::fastForward : ContinueAction::ignore;
    if (m_printing) return ContinueAction::fastForward;  // a plain PRINT set the flag
    m_awaiting = false;
    return ContinueAction::callOnContinue;
}

void SlowPrint::beginFastMessage() {
    m_awaiting = false;
    m_fastMessage = true;
}

void SlowPrint::closeText() {
    m_awaiting = false;
    m_fastMessage = false;
}

}  // namespace quill
