/*
 * Carries out the operations that the journey's rules share: pausing, telling messages, placing
 * the caravan and leaving for another scene. Pause, caravan pose and progress go through the
 * store, where the game loop and other scenes read them; the pace is kept in the game context. A
 * message pauses the game and hands its follow-up to the console, and that follow-up resumes play
 * or ends the journey. Every exit passes through leaveFor, so whatever must survive has to be
 * stored before that call.
 */
#include "journey/journey.h"

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "journey/journey_texts.h"

namespace quill {

// The boxes read their opacity from the policy member, not from pol, which has been moved from by
// then. The layers must also exist before the boxes and the resting menu that take them.
Journey::Journey(GameContext& g, engine::Group& v, JourneyPolicy pol)
    : game(g),
      engine(g.engine),
      store(g.engine.store),
      console(g.console),
      view(v),
      policy(std::move(pol)),
      layers(makeJourneyLayers(g.engine.stage, v)),
      boxes(g.engine, *layers.boxes, policy.map.boxOpacity),
      boxTools(g.engine, boxes),
      restingMenu(g.engine.stage, *layers.resting) {}

Journey::~Journey() = default;

// Copies the stored language into the game context on each call and returns a reference to that
// copy, so a later call can change the text a caller still holds.
const std::string& Journey::language() const {
    game.language = store.get(keys::language).text();
    return game.language;
}

const std::string& Journey::text(const std::string& en, const std::string& jp, const std::string& es) const {
    return pickText(language(), en, jp, es);
}

// The token is taken when the function is wrapped, not when it runs, so the check concerns this
// build. An empty function is accepted and does nothing.
std::function<void()> Journey::guarded(std::function<void()> fn) {
    return [alive = m_lifetime.token(), fn = std::move(fn)] {
        if (engine::isAlive(alive) && fn) fn();
    };
}

void Journey::setGamePausedState(bool paused) {
    store.set(keys::gamePaused, paused);
    refreshControls();
}

// Runs every frame too, so the pause label also follows a pause set from
// outside the journey (a driver script's `set gamePaused`).
void Journey::refreshControls() {
    controls.setPauseText(game.gamePaused());
    const bool free = acceptsControl();
    controls.showAvailable(free, policy.scene.progressControls);
    restingMenu.setAvailable(free);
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

void Journey::startQuickMessage(const std::string& text, std::function<void()> next) {
    questions.closeAll();  // the message waits for the reader; a question's answer would hide it
    console.RESETQUE();
    setGamePausedState(true);
    console.showTextArea();
    console.CLS();
    console.QUESLOWPRINT(text + ".");
    console.SLOWPRINT(quickMessageDelayMs, "", guarded(std::move(next)));
    // Pausing already refreshed the controls, but before the print was queued; whether they may
    // act depends on the console, so they are refreshed again.
    refreshControls();
}

void Journey::pauseAndShowQuickMessage(const std::string& text) {
    startQuickMessage(text, [this] { unPauseGame(); });
}

void Journey::pauseAndShowQuickMessageThenCallFunction(const std::string& text, std::function<void()> next) {
    startQuickMessage(text, std::move(next));
}

void Journey::pauseAndShowQuickMessageFast(const std::string& text) {
    console.RESETQUE();
    setGamePausedState(true);
    console.showTextArea();
    console.CLS();
    console.PRINTFAST(text + ".");
    refreshControls();
}

void Journey::showControls() {
    console.hideTextArea();
    console.disableContinueButton();
    setGamePausedState(false);
    store.set(keys::gameStarted, true);
}

void Journey::initTextScreenByCorrectLanguage() {
    console.initTextScreen(layers.console, layoutCodeFor(language()));
}

bool Journey::messageWaiting() const {
    return console.view().continueVisible();
}

CaravanPose Journey::pose() const { return {caravan.x(), caravan.y(), caravan.heading()}; }

void Journey::saveCaravan() {
    CaravanPose p = pose();
    // During a glide the target is saved instead of the place on screen: halfway from x 100 to x
    // 900, the record gets 900, not 500. The heading still comes from the display.
    if (m_placement.active()) {
        p.x = m_placementTarget.x;
        p.y = m_placementTarget.y;
    }
    storeCaravan(p);
}

void Journey::storeCaravan(const CaravanPose& p) {
    store.set(keys::caravan, engine::makeRecord({{"x", p.x}, {"y", p.y}, {"rotation", p.rotation}}));
}

std::optional<CaravanPose> Journey::storedCaravan() const {
    engine::Value c = store.get(keys::caravan);
    if (!c.isRecord()) return std::nullopt;
    return CaravanPose{c.field("x").number(), c.field("y").number(), c.field("rotation").number()};
}

void Journey::steer(float heading) {
    // The arrow turns before the save because pose() reads the heading from it. Without the save,
    // the next tick would turn the caravan back to the stored heading.
    caravan.setArrowRotation(heading);
    caravan.setRotationOfCaravan(heading);
    saveCaravan();
}

void Journey::placeCaravan(double x, double y, double ms) {
    setGamePausedState(true);
    m_placement.cancel();  // a load during a glide: the newer placement stands
    m_placementTarget = {x, y, 0};
    // Even at zero duration the tween still follows, since its completion runs
    // transitionCompleted.
    if (ms <= 0) caravan.updateCaravanCoordinates(float(x), float(y));  // no frame shows it elsewhere
    m_placement = engine.tweens.to(caravan.group(), engine::TweenTarget{float(x), float(y), {}}, ms, guarded([this] {
        transitionCompleted();
    }));
}

void Journey::transitionCompleted() {
    // Until showControls has marked the game as started, an arrival neither resumes play nor saves
    // the pose.
    if (!store.get(keys::gameStarted).isTrue()) return;
    setGamePausedState(false);
    saveCaravan();
}

void Journey::setPace(double p) {
    // An unchanged pace leaves the running animation alone, so a new speed factor by itself needs
    // a direct call to animateUnicorns.
    if (p == game.journey.pace) return;
    game.journey.pace = p;
    animateUnicorns();
}

void Journey::animateUnicorns() { caravan.animateUnicorns(engine, pace(), speedFactor(), token()); }

void Journey::showDays() { controls.showDays(days, game.translate); }

void Journey::showRestingMenu() { restingMenu.showRestingMenu(language(), restingActions); }

void Journey::hideEverything() {
    caravan.setVisible(false);
    controls.hideAll();
    boxes.setAllVisible(false);
    hideRestingMenu();
}

void Journey::leaveFor(const std::string& scene) {
    // Set first, because gameloop checks it after the random events and stops the tick there.
    m_handedOver = true;
    questions.closeAll();  // their answers would find this build gone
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

void Journey::handOver(const std::string& flag, const std::string& scene) {
    store.set(flag, true);
    store.set(keys::daysPassed, days);
    store.set(keys::arcX, double(controls.arcX()));
    store.set(keys::unicorns, unicorns);
    saveCaravan();
    store.set(keys::tblBoxesData, boxes.boxesToTable());
    leaveFor(scene);
}

}  // namespace quill
