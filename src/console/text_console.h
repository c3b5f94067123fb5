#pragma once
// The one text console of the program, shared by every scene through
// GameContext::console. Its state (queue, flags, cursor, layout) lives for the whole
// run; its display objects belong to the view given to the last initTextScreen and
// go with that view. The operations keep the game's BASIC-like names.
#include <functional>
#include <string>

#include "console/console_grid.h"
#include "console/console_view.h"
#include "console/slow_print.h"
#include "engine.h"

namespace quill {

struct GameContext;

class TextConsole {
public:
    // Stores the default `speed` (1, when unset) and clears `lblContinue`.
    explicit TextConsole(engine::Engine& engine);
    TextConsole(const TextConsole&) = delete;
    TextConsole& operator=(const TextConsole&) = delete;

    // The context whose setGamePausedState the Continue after a fast message calls.
    // It is read at each such tap, so the journey may set it later. The context
    // must outlive the console's use of it.
    void connect(GameContext& context) { m_context = &context; }

    // Selects the layout of code ("JP" Japanese, anything else Latin). With a view,
    // also makes a new frame, 14 placeholder rows and a visible Continue control in
    // it, stores the control in `lblContinue`, and drops the last screen's text
    // (its print stops, its fast-message mark and its wait end).
    void initTextScreen(engine::Group* view, const std::string& code);
    void showTextArea();
    void hideTextArea();  // the Continue control is not touched
    void CLS();  // also ends a fast message, whose text it erases
    void LOCATE(int row, int column);
    void NEWENDLINE();
    void PRINT(const std::string& text);  // sets the printing flag
    // Shows a whole text at once, its last character included, in place of any
    // slow print (which stops unanswered); the next Continue closes the text area
    // and resumes the journey.
    void PRINTFAST(const std::string& text);
    void RESETQUE();
    void QUESLOWPRINT(const std::string& text);
    // Prints the queue (after appending text) one character every delay x `speed`
    // ms and shows the Continue control; onContinue runs on the first tap after
    // the text has ended. A tap before the text's first step does nothing; a tap
    // while it prints shows the rest at top speed.
    void SLOWPRINT(double delayMs, const std::string& text, std::function<void()> onContinue);
    void enableContinueButton();
    void disableContinueButton();  // closes the text on the console unanswered
    // True while a slow-printed text is printing or waiting for the tap that runs
    // its onContinue, with its Continue control shown. The journey's controls do
    // nothing then, so no tap can drop the text's follow-up.
    bool awaitingAnswer() const;
    void continue_();                   // the Continue control's tap
    void coPrintOneCharOfSlowPrint();  // one tick of the character timer
    bool isAscii() const;               // the Japanese step's test on the text being printed

    const std::string& layoutCode() const { return m_layoutCode; }
    const ConsoleLayout& layout() const { return m_grid.layout(); }
    const ConsoleGrid& grid() const { return m_grid; }
    const SlowPrint& slowPrint() const { return m_slow; }
    const ConsoleView& view() const { return m_view; }
    bool printing() const { return m_slow.printing(); }
    bool charTimerRunning() const { return m_charTimer.active(); }

private:
    void startCharTimer(double periodMs);
    void stopCharTimer();
    void refreshRows() { m_view.showRows(m_grid.rows()); }
    void closeFastMessage();

    engine::Engine& m_engine;
    GameContext* m_context = nullptr;
    std::string m_layoutCode;  // `Lang`: the layout code last given to initTextScreen
    ConsoleGrid m_grid;
    SlowPrint m_slow;
    ConsoleView m_view;
    engine::Registration m_charTimer;
    engine::Lifetime m_lifetime;  // last: timers and taps stop before the rest goes
};

}  // namespace quill
