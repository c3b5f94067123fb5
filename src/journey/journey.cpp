#include "journey/journey.h"

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "journey/journey_texts.h"

namespace quill {

Journey::Journey(GameContext& g, engine::Group& v, JourneyPolicy pol)
    : game(g),
      engine(g.engine),
      store(g.engine.store),
      console(g.console),
      view(v),
      policy(std::move(pol)),
      layers(makeJourneyLayers(g.engine.stage, v)),
      placement(g.engine.tweens, g.engine.store, caravan),
      boxes(g.engine, *layers.boxes, policy.map.boxOpacity),
      boxTools(g.engine, boxes),
      restingMenu(g.engine.stage, *layers.resting),
      messages(g.engine.store, g.console, controls, restingMenu, policy.scene.progressControls) {}

Journey::~Journey() = default;

const std::string& Journey::language() const {
    game.language = store.get(keys::language).text();
    return game.language;
}

const std::string& Journey::text(const std::string& en, const std::string& jp, const std::string& es) const {
    return pickText(language(), en, jp, es);
}

std::function<void()> Journey::guarded(std::function<void()> fn) {
    return [alive = m_lifetime.token(), fn = std::move(fn)] {
        if (engine::isAlive(alive) && fn) fn();
    };
}

void Journey::togglePause() {
    if (acceptsControl()) setGamePausedState(!game.gamePaused());
}

void Journey::unPauseGame() {
    console.disableContinueButton();
    console.hideTextArea();
    setGamePausedState(false);
    if (pace() == 0) showRestingMenu();
}

void Journey::pauseAndShowQuickMessage(const std::string& text) {
    messages.showSlow(text, guarded([this] { unPauseGame(); }));
}

void Journey::pauseAndShowQuickMessageThenCallFunction(const std::string& text, std::function<void()> next) {
    messages.showSlow(text, guarded(std::move(next)));
}

void Journey::pauseAndShowQuickMessageFast(const std::string& text) { messages.showFast(text); }

void Journey::showControls() {
    console.hideTextArea();
    console.disableContinueButton();
    setGamePausedState(false);
    store.set(keys::gameStarted, true);
}

void Journey::initTextScreenByCorrectLanguage() {
    console.initTextScreen(layers.console, layoutCodeFor(language()));
}

void Journey::placeCaravan(double x, double y, double ms) {
    setGamePausedState(true);
    placement.glideTo(x, y, ms, guarded([this] { transitionCompleted(); }));
}

void Journey::transitionCompleted() {
    if (!store.get(keys::gameStarted).isTrue()) return;
    setGamePausedState(false);
    saveCaravan();
}

void Journey::setPace(double p) {
    if (p == game.journey.pace) return;
    game.journey.pace = p;
    animateUnicorns();
}

void Journey::animateUnicorns() { caravan.animateUnicorns(engine, pace(), speedFactor(), token()); }

void Journey::showDays() { controls.showDays(travel.days(), game.translate); }

void Journey::showRestingMenu() { restingMenu.showRestingMenu(language(), restingActions); }

void Journey::hideEverything() {
    caravan.setVisible(false);
    controls.hideAll();
    boxes.setAllVisible(false);
    hideRestingMenu();
}

void Journey::leaveFor(const std::string& scene) {
    m_handedOver = true;
    messages.questions().closeAll();  // their answers would find this build gone
    engine.scenes.removeScene(policy.scene.name);
    engine.scenes.gotoScene(scene);
}

void Journey::gameOver() {
    if (policy.stops.gameOverResets) console.RESETQUE();
    setGamePausedState(true);
    game.gameover = true;
    hideEverything();
    hideRestingMenu();
    console.hideTextArea();
    if (policy.stops.gameOverResets) engine.audio.stopMusic();
    leaveFor(sceneNames::GameOver);
}

void Journey::showMessageThenGameOver(const std::string& text, BehindMessage behind) {
    if (behind == BehindMessage::journeyHidden) {
        console.hideTextArea();
        hideEverything();
    }
    pauseAndShowQuickMessageThenCallFunction(text, [this] { gameOver(); });
}

void Journey::handOver(const std::string& flag, const std::string& scene) {
    store.set(flag, true);
    store.set(keys::daysPassed, travel.days());
    store.set(keys::arcX, double(controls.arcX()));
    team.putInStore(store);
    saveCaravan();
    store.set(keys::tblBoxesData, boxes.boxesToTable());
    leaveFor(scene);
}

}  // namespace quill
