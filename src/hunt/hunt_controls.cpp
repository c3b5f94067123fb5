// Keys, the on-screen arrows and fire control with their repeats, the pause and
// the way out by "[<<]".
#include "hunt/hunt.h"

namespace quill {

namespace {
bool endsTouch(const engine::TouchEvent& e) {
    return e.phase == engine::TouchPhase::ended || e.phase == engine::TouchPhase::cancelled;
}
}  // namespace

bool Hunt::onKeyEvent(const engine::KeyEvent& e) {
    if (e.phase == engine::KeyPhase::up) {
        heldKeys.erase(e.keyName);
        return false;
    }
    heldKeys.insert(e.keyName);
    if (e.keyName == "space" || e.keyName == "x") fireball();
    frameUpdate();
    return false;
}

// Every held movement key asks, in this order; the first that can start a step
// wins and the later ones are ignored by the step rule while she glides.
void Hunt::frameUpdate() {
    auto held = [this](const char* a, const char* b) { return heldKeys.count(a) || heldKeys.count(b); };
    if (held("a", "left")) moveTomLeft();
    if (held("d", "right")) moveTomRight();
    if (held("w", "up")) moveTomUp();
    if (held("s", "down")) moveTomDown();
}

// A repeat belongs to the touch that started it: another finger lifted from (or
// sliding off) a control leaves it running.
bool Hunt::arrowTouch(const engine::TouchEvent& e, engine::Image* arrow, void (Hunt::*request)()) {
    if (e.phase == engine::TouchPhase::began) {
        moveRepeatTimer.cancel();
        (this->*request)();
        currentButton = arrow;
        moveRepeatTouch = e.id;
        moveRepeatTimer = m_engine.timers.every(m_durations.repeat, [this, request] { (this->*request)(); }, token());
    } else if (e.id == moveRepeatTouch && (endsTouch(e) || !isWithinBounds(e.x, e.y, arrow, e.reach))) {
        moveRepeatTimer.cancel();  // once off the arrow it does not start again on return
    }
    return true;
}

bool Hunt::fireTouch(const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::began) {
        fireRepeatTimer.cancel();
        fireball();
        currentButton = fireButton;
        fireRepeatTouch = e.id;
        fireRepeatTimer = m_engine.timers.every(m_durations.repeat, [this] { fireball(); }, token());
    } else if (e.id == fireRepeatTouch && (endsTouch(e) || !isWithinBounds(e.x, e.y, fireButton, e.reach))) {
        fireRepeatTimer.cancel();
    }
    return true;
}

void Hunt::stopRepeatOf(engine::DisplayObject* control) {
    if (!control) return;
    if (control == fireButton) fireRepeatTimer.cancel();
    else moveRepeatTimer.cancel();
}

void Hunt::cancelRepeatOutside(float x, float y) {
    if (!isWithinBounds(x, y, currentButton)) stopRepeatOf(currentButton);
}

void Hunt::gamePauseAndResumeFunction() {
    if (ended()) return;  // a lost hunt only waits for the game-over screen
    gamePausedThornhop = !gamePausedThornhop;
    pauseButton->setText(gamePausedThornhop ? "[START]" : "[PAUSE]");
}

void Hunt::endDayFunction() {
    if (ended()) return;  // after a loss, or once the hunt has left
    creatureTick.cancel();
    m_game.gameover = true;
    returnToMainGameScreen();
}

}  // namespace quill
