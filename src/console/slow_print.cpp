#include "console/slow_print.h"

#include "console/text_bytes.h"

namespace quill {

void SlowPrint::start(const std::string& text, std::function<void()> onContinue, bool japanese) {
    m_onContinue = std::move(onContinue);
    m_queue += text;
    if (japanese) m_queue = replaceStringOfRomajiWithDoubleWidthCHaracters2(m_queue);
    m_text = m_queue;
}

// The Latin layout always takes one byte, so a multi-byte character is written a
// byte per cell. The Japanese layout takes three bytes unless isAscii says one.
std::string SlowPrint::takeCharacter(bool japanese) {
    auto [character, rest] = (japanese && !isAscii(m_text)) ? treatAsUTF8(m_text) : treatAsAscii(m_text);
    m_text = std::move(rest);
    return character;
}

bool SlowPrint::coPrintOneCharOfSlowPrint(ConsoleGrid& grid, const ConsoleLayout& layout) {
    m_current = takeCharacter(layout.japanese);
    if (m_text.empty()) {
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
    return m_printing ? ContinueAction::fastForward : ContinueAction::callOnContinue;
}

}  // namespace quill
