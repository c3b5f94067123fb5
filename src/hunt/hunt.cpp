#include "hunt/hunt.h"

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "input/touch_reach.h"

namespace quill {

namespace {
void hide(engine::DisplayObject* o) {
    if (o) o->setVisible(false);
}
}  // namespace

Hunt::Hunt(GameContext& game, engine::Group& v)
    : m_game(game), m_engine(game.engine), m_view(v), m_durations(huntDurations(speedFactor())) {}

double Hunt::speedFactor() const { return huntSpeedFactor(m_engine.store.get(keys::speed).number(1)); }

// The bar shows the life counter: the hits it takes are the one thing a player
// needs to see, and the main heroine's HP never changes during a hunt.
void Hunt::updateLifeBar() {
    if (ended() || !lifeBlue) return;
    const double share = std::max(0.0, lifePerecentage) / fullLife;
    lifeBlue->setSize(float(lifeW * share), lifeH);
}

void Hunt::hideEverything() {
    for (auto& c : enemies) hide(c->group);
    for (engine::Image* star : powerups) hide(star);
    for (engine::Image* bush : kitchen) hide(bush);
    hide(tom.group);
    hide(lifeRed);
    hide(lifeBlue);
    for (engine::Image* control : {leftArrow, rightArrow, upArrow, downArrow, fireButton}) hide(control);
    hide(collisionReadout);
    m_engine.audio.stopMusic();
}

void Hunt::returnToMainGameScreen() {
    hideEverything();
    m_engine.scenes.gotoScene(sceneNames::mainGameScreen);
}

bool isWithinBounds(float x, float y, const engine::DisplayObject* control, float reach) {
    if (!control) return true;
    return engine::reachBounds(*control, reach).contains(x, y);
}

}  // namespace quill
