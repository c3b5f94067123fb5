#include "console/text_console.h"

#include <algorithm>
#include <string_view>

#include "game/game_context.h"
#include "console/text_bytes.h"
#include "game/store_keys.h"

namespace quill {

namespace {
const std::string charTimerTag = "charTimer";
constexpr double fastForwardPeriodMs = 1;  // the platform's fastest, whatever `speed` holds
}  // namespace

TextConsole::TextConsole(engine::Engine& engine) : m_engine(engine) {
    m_engine.store.setDefault(keys::speed, 1);
    m_engine.store.set(keys::lblContinue, engine::Value());
}

void TextConsole::initTextScreen(engine::Group* view, const std::string& code) {
    m_layoutCode = code;
    m_grid.setLayout(consoleLayoutFor(code));
    if (!view) return;
    // A new screen starts with no text: nothing of the last screen's text (its
    // fast-message mark, its wait, its printing) carries over into it.
    stopCharTimer();
    m_slow.closeText();
    m_view.create(m_engine.stage, *view, m_grid.layout(), [this, alive = m_lifetime.token()] {
        if (engine::isAlive(alive)) continue_();
    });
    m_grid.createRows();
    // The game variable is for scripts that look at the control; the game asks
    // the console itself whether a message waits.
    m_engine.store.set(keys::lblContinue, engine::Value(m_view.continueControl().as<engine::DisplayObject>()));
}

void TextConsole::showTextArea() { m_view.setTextVisible(true); }
void TextConsole::hideTextArea() { m_view.setTextVisible(false); }

void TextConsole::CLS() {
    m_slow.setFastMessage(false);  // the fast message's text is gone; a slow print goes on
    m_grid.CLS();
    refreshRows();
}

void TextConsole::LOCATE(int row, int column) { m_grid.LOCATE(row, column); }

void TextConsole::NEWENDLINE() {
    m_grid.NEWENDLINE();
    refreshRows();
}

void TextConsole::PRINT(const std::string& text) {
    m_slow.setPrinting(true);
    m_grid.PRINT(text);
    refreshRows();
}

void TextConsole::PRINTFAST(const std::string& text) {
    // The fast message replaces whatever was printing: no second text runs into its rows.
    stopCharTimer();
    m_slow.beginFastMessage();
    std::string message = layout().japanese ? replaceStringOfRomajiWithDoubleWidthCHaracters2(text) : text;
    std::replace(message.begin(), message.end(), '\n', '^');
    const std::string_view all = message;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t mark = all.find('^', start);
        if (!first) m_grid.NEWENDLINE();
        m_grid.PRINT(all.substr(start, mark == std::string_view::npos ? std::string_view::npos : mark - start));
        if (mark == std::string_view::npos) break;
        start = mark + 1;
    }
    m_slow.setPrinting(false);  // a fast message is never "still printing" to Continue
    refreshRows();
    enableContinueButton();
}

void TextConsole::RESETQUE() { m_slow.RESETQUE(); }
void TextConsole::QUESLOWPRINT(const std::string& text) { m_slow.QUESLOWPRINT(text); }

void TextConsole::SLOWPRINT(double delayMs, const std::string& text, std::function<void()> onContinue) {
    // "1" and "2" from the settings screen read as the numbers they spell.
    const double speedFactor = m_engine.store.get(keys::speed).number(1);
    m_slow.start(text, std::move(onContinue), layout().japanese);
    startCharTimer(delayMs * speedFactor);
    enableContinueButton();
}

void TextConsole::enableContinueButton() { m_view.setContinueVisible(true); }
// With its control gone the text on the console can no longer be answered.
void TextConsole::disableContinueButton() {
    m_view.setContinueVisible(false);
    m_slow.closeText();
}

bool TextConsole::awaitingAnswer() const { return m_slow.awaitingAnswer() && m_view.continueVisible(); }

void TextConsole::continue_() {
    switch (m_slow.continue_()) {
        case ContinueAction::closeFastMessage:
            closeFastMessage();
            return;
        case ContinueAction::callOnContinue: {
            stopCharTimer();
            if (auto onContinue = m_slow.onContinue()) onContinue();
            return;
        }
        case ContinueAction::fastForward:
            startCharTimer(fastForwardPeriodMs);
            return;
        case ContinueAction::ignore:
            return;
    }
}

// Resumes the journey.
void TextConsole::closeFastMessage() {
    disableContinueButton();
    hideTextArea();
    if (!m_context) return;
    auto resume = m_context->journey.setGamePausedState;  // a copy: resuming may replace it
    if (resume) resume(false);
}

void TextConsole::coPrintOneCharOfSlowPrint() {
    const bool goesOn = m_slow.coPrintOneCharOfSlowPrint(m_grid, layout());
    if (!goesOn) {
        stopCharTimer();
        return;
    }
    refreshRows();
}

bool TextConsole::isAscii() const { return quill::isAscii(m_slow.textBeingPrinted()); }

// There is one character timer at a time: starting one cancels the last.
void TextConsole::startCharTimer(double periodMs) {
    stopCharTimer();
    m_charTimer = m_engine.timers.every(
        periodMs, [this] { coPrintOneCharOfSlowPrint(); }, m_lifetime.token(), charTimerTag);
}

void TextConsole::stopCharTimer() { m_charTimer.cancel(); }

}  // namespace quill
