// Shots, kills, hits and the two ends of a hunt: the stage clear and the loss.
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "hunt/hunt.h"

#include "core/value.h"
#include "ui/menu_widgets.h"

namespace quill {

engine::Image* Hunt::makeShot(const std::string& path, float size) {
    const Step ahead = *stepFor(tom.direction);
    engine::Image* shot =
        m_engine.stage.newImage(*shots, path, tom.group->x() + ahead.dx, tom.group->y() + ahead.dy, size, size);
    shot->setPixelArt(true);
    fireBall = shot->handle<engine::Image>();  // a new shot disarms the one before
    return shot;
}

// Shots have no cooldown and work in every state of the board, paused or ended.
void Hunt::fireball() {
    const bool facing = stepFor(tom.direction).has_value();
    if (numberOfFireballs >= 1) {
        if (facing) {
            engine::Image* shot = makeShot("img/tmp-fireball.png", fireballSize);
            m_engine.audio.playSound("audio/fuego.mp3");
            engine::TweenTarget to;
            if (tom.direction == "left") to.x = -fireballTarget;
            if (tom.direction == "right") to.x = fireballTarget;
            if (tom.direction == "up") to.y = -fireballTarget;
            if (tom.direction == "down") to.y = fireballTarget;
            m_engine.tweens.to(*shot, to, m_durations.fireballFlight);  // it stays shown where it ends
        }
        --numberOfFireballs;  // spent even when no ball could be made
        return;
    }
    if (facing) {
        engine::Image* shot = makeShot("img/tmp-frezeball.png", 0);
        engine::TweenTarget to;
        to.alpha = 0;
        engine::Handle<engine::Image> h = shot->handle<engine::Image>();
        m_engine.tweens.to(*shot, to, m_durations.freezeFade, [h] {
            if (engine::Image* s = h.get()) s->setVisible(false);
        });
    }
    m_engine.audio.playSound("audio/Ice.mp3");
}

void Hunt::killCreature(HuntCreature& creature) {
    creature.group->setVisible(false);
    for (engine::Image* f : creature.facings) f->setVisible(false);  // clearAllEnemySprites
    m_engine.audio.playSound("audio/Dead.mp3");
    checkForStangeClear();
}

void Hunt::handleRatCollision(HuntCreature& creature) {
    if (!creature.alive() || ended()) return;
    lifePerecentage = lifeAfterHit(lifePerecentage);
    updateLifeBar();
    if (huntLost(lifePerecentage)) gameOver();
}

void Hunt::checkForStangeClear() {
    if (ended()) return;  // a lost hunt never counts as cleared
    for (auto& c : enemies)
        if (c->alive()) return;
    creatureTick.cancel();
    std::vector<std::string> types;
    for (auto& c : enemies) types.push_back(c->myType);
    engine::Store& store = m_engine.store;
    store.set(keys::KGofFood, engine::addedCount(store.get(keys::KGofFood).number(), catchKg(types)));
    m_game.gameover = true;  // before the hiding, so nothing else of this request runs
    returnToMainGameScreen();
}

void Hunt::gameOver() {
    lifePerecentage = 0;
    updateLifeBar();
    m_game.gameover = true;
    const bool facesRightOrUp = tom.direction == "right" || tom.direction == "up";
    showOnlyMageImage(facesRightOrUp ? tom.collapsedRight : tom.collapsedLeft);
    creatureTick.cancel();
    // Until the game-over screen neither the pause nor "[<<]" does anything.
    showAvailable(pauseButton, false);
    showAvailable(endDayButton, false);
    m_engine.timers.after(m_durations.lossDelay, [this] { restartGame(); }, token());
}

void Hunt::restartGame() {
    hideEverything();
    m_engine.audio.playSound("audio/Gameover.mp3");
    m_engine.scenes.gotoScene(sceneNames::GameOver);
}

}  // namespace quill
