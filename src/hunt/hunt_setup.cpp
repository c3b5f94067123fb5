// The set-up of a hunt, each time the board is entered, in the game's order.
#include "core/value.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"
#include "hunt/hunt.h"
#include "hunt/hunt_look.h"
#include "journey/party.h"

namespace quill {

namespace {
const std::string huntMusic = "audio/Boooo-Remastered.mp3";

// One look a creature can be given at random. Two looks may share a myType; the images must keep
// the order that facingIndex in hunt_steps.cpp counts by, where "left" is index 2.
struct CreatureKind {
    const char* myType;
    std::array<const char*, 4> images;  // down, up, left, right
};
const std::array<CreatureKind, 3> creatureKinds = {{
    {"Slime",
     {"img/purpleSlimeFacingFoward.png", "img/purpleSlimeFacingBackword.png", "img/purpleSlimeFacingLeft.png",
      "img/purpleSlimeFacingRight.png"}},
    {"Slime",
     {"img/greenSlimeFacingFoward.png", "img/greenSlimeFacingBackword.png", "img/greenSlimeFacingLeft.png",
      "img/greenSlimeFacingRight.png"}},
    {"Ghost",
     {"img/ghostFacingFoward.png", "img/ghostFacingBackword.png", "img/ghostFacingLeft.png",
      "img/ghostFacingRight.png"}},
}};
}  // namespace

// Each step leans on the ones before it: the grid is emptied and the mage's square marked before
// anything draws a free square, the groups exist before sprites go into them, and the timer and
// listeners start last, when all they touch has been built.
void Hunt::setUp() {
    lifePerecentage = fullLife;
    numberOfFireballs = 0;
    gamePausedThornhop = false;
    slots.clear();
    slots.mark({startColumn, startRow}, "tom");
    m_engine.audio.playTheme(huntMusic);  // the sounds are played by path; nothing to load
    buildBoard();
    placeBushes();
    payForTheHunt();
    placePowerUps();
    placeCreatures();
    buildMage();
    buildHud();
    buildControls();
    startRunning();
}

void Hunt::buildBoard() {
    // Under everything, an invisible catcher of the touches no control takes.
    engine::Rect* stray = m_engine.stage.newRect(m_view, engine::contentCentreX, engine::contentCentreY,
                                               engine::contentWidth, engine::contentHeight);
    stray->setFill(engine::colors::none);
    stray->onTouch([this](const engine::TouchEvent& e) {
        cancelRepeatOutside(e.x, e.y);
        return true;
    });
    // The groups are made in drawing order, so the ground lies under the things, the shots over
    // both and the hud on top.
    ground = m_view.addGroup();
    things = m_view.addGroup();
    shots = m_view.addGroup();
    hud = m_view.addGroup();
    m_engine.stage.newImage(*ground, "img/goHunting.png", engine::contentCentreX, engine::contentCentreY, 1500, 800);
    drawBoardSquares(m_engine.stage, *ground);
}

engine::Image* Hunt::addSprite(engine::Group& parent, const std::string& path, float x, float y) {
    engine::Image* image = m_engine.stage.newImage(parent, path, x, y);
    image->setPixelArt(true);
    return image;
}

// Adding it to kitchen is what makes a bush solid: stepBlockedByObstacle tests a mover's box
// against that list. The grid only keeps other placements off its square.
engine::Image* Hunt::addBush(Square s) {
    engine::Image* bush = addSprite(*things, "img/bush.png", squareCentre(s.column), squareCentre(s.row));
    kitchen.push_back(bush);
    return bush;
}

// The border ring bypasses the grid, which covers just the inner squares; its bushes hold movers
// inside the board. The bushCount others take random free squares, so none lands on the mage's
// start.
void Hunt::placeBushes() {
    for (Square s : borderSquares()) addBush(s);
    auto draw = [this](int lo, int hi) { return m_engine.random.random(lo, hi); };
    for (int i = 0; i < bushCount; ++i) addBush(slots.placeOnFreeSquare(draw, "bush"));
}

void Hunt::payForTheHunt() {
    engine::Value party = m_engine.store.get(keys::characters);
    // The first entry must be a record before heroine is called; a missing or empty list skips the
    // payment and the hunt still goes on.
    if (!party.list() || party.list()->empty() || !party.list()->front().record()) {
        m_engine.log.line("thornhop: no main heroine in characters; the hunt costs no MP");
        return;
    }
    engine::RecordPtr mc = heroine(m_engine.store, 1);
    // The price depends on the MP held, so the value is read once and used for both. The result
    // stops at 0: with 4 MP and a price of 6, the -2 becomes 0.
    const double mp = heroineMP(mc);
    (*mc)["MP"] = std::max(0.0, mp - huntPrice(mp));
    m_engine.store.set(keys::mainCharMPAfterHunting, (*mc)["MP"]);
}

void Hunt::placePowerUps() {
    engine::Value count = m_engine.store.get(keys::numberOfPowerUps);
    if (!count.isNumber()) m_engine.log.line("thornhop: numberOfPowerUps is not set; no stars placed");
    // A value that is not a number counts as 0, and the upper bound keeps a large stored count
    // from using up the free squares that placeOnFreeSquare needs to end its loop.
    const int n = engine::clampedInt(count.number(0), 0, maxPowerUps);
    for (int i = 0; i < n; ++i) generateRandomPowerUp();
}

// A star stays in powerups after it is taken; pickUpStars hides it, adds a fireball when the
// mage's box touches it, and skips the hidden ones.
void Hunt::generateRandomPowerUp() {
    auto draw = [this](int lo, int hi) { return m_engine.random.random(lo, hi); };
    Square s = slots.placeOnFreeSquare(draw, "star");
    powerups.push_back(addSprite(*things, "img/power-up.png", squareCentre(s.column), squareCentre(s.row)));
}

void Hunt::placeCreatures() {
    const int n = m_engine.random.random(minCreatures, maxCreatures);
    for (int i = 0; i < n; ++i) generateRandomSlime();
}

void Hunt::generateRandomSlime() {
    auto draw = [this](int lo, int hi) { return m_engine.random.random(lo, hi); };
    Square s = slots.placeOnFreeSquare(draw, "slime");
    // A draw of 3 gives index 2, the ghost; 1 and 2 both give a slime.
    const CreatureKind& kind = creatureKinds[std::size_t(m_engine.random.random(1, 3) - 1)];
    auto creature = std::make_unique<HuntCreature>();
    creature->myType = kind.myType;
    creature->group = things->addGroup();
    creature->group->setPosition(squareCentre(s.column), squareCentre(s.row));
    // All four facings show until its first step; the right-facing one is on top.
    for (std::size_t f = 0; f < 4; ++f) creature->facings[f] = addSprite(*creature->group, kind.images[f], 0, 0);
    // Held by pointer, the creature keeps its address as the vector grows, which glide relies on
    // when it stores a raw pointer to the mover.
    enemies.push_back(std::move(creature));
}

void Hunt::buildMage() {
    tom.group = things->addGroup();
    // With no direction set, the first request in any direction differs from it, so moveTom shows
    // a walking image at once.
    tom.direction.clear();
    tom.InMotion = false;
    auto add = [this](const char* path) { return addSprite(*tom.group, path, 0, 0); };
    tom.standing = add("img/mageFacingForward.png");
    tom.walking["down"] = {add("img/mageFacingForwardWalk1.png"), add("img/mageFacingForwardWalk2.png")};
    tom.walking["up"] = {add("img/mageFacingbackwardWalk1.png"), add("img/mageFacingbackwardWalk2.png")};
    tom.walking["right"] = {add("img/mageFacingRightWalk1.png"), add("img/mageFacingRightWalk2.png")};
    tom.walking["left"] = {add("img/mageFacingLeftWalk1.png"), add("img/mageFacingLefttWalk2.png")};  // sic
    tom.collapsedRight = add("img/mageFacingRightCollapsed.png");
    tom.collapsedLeft = add("img/mageFacingLeftCollapsed.png");
    // Comes after the last add: it walks the group's children and hides all but one, so an image
    // added later would stay visible over the mage.
    showOnlyMageImage(tom.standing);
    tom.group->setPosition(squareCentre(startColumn), squareCentre(startRow));
}

void Hunt::buildHud() {
    lifeRed = m_engine.stage.newRect(*hud, lifeX, lifeY, lifeW, lifeH);
    lifeBlue = m_engine.stage.newRect(*hud, lifeX, lifeY, lifeW, lifeH);
    styleLifeBar(*lifeRed, *lifeBlue);
    updateLifeBar();
    collisionReadout = addLabel(m_game, *hud, "collision:false", 128, 128, 40);
    // Anchored at its left edge so the long readout after a collision stays on screen.
    collisionReadout->setAnchor(0, 0.5f);
    endDayButton = addButton(m_game, *hud, "[<<]", 100, 15, 44, [this] { endDayFunction(); });
    pauseButton = addButton(m_game, *hud, "[PAUSE]", 300, 15, 44, [this] { gamePauseAndResumeFunction(); });
    // Hung from their top edge at y = 15: centred there, the screen's edge cut them.
    endDayButton->setAnchor(0.5f, 0);
    pauseButton->setAnchor(0.5f, 0);
}

void Hunt::buildControls() {
    auto control = [this](const char* path, float x, float y) {
        engine::Image* image = m_engine.stage.newImage(*hud, path, x, y, 100, 100);
        image->setAlpha(0.3f);
        return image;
    };
    // The four arrows form a cross around (1400, 800), each centre 100 units out, so the 100 x 100
    // images meet only at their corners.
    leftArrow = control("img/arrowLeft.png", 1300, 800);
    rightArrow = control("img/arrowRight.png", 1500, 800);
    upArrow = control("img/arrowUp.png", 1400, 700);
    downArrow = control("img/arrowDown.png", 1400, 900);
    fireButton = control("img/fireButton.png", 300, 800);
    leftArrow->onTouch([this](const engine::TouchEvent& e) { return arrowTouch(e, leftArrow, &Hunt::moveTomLeft); });
    rightArrow->onTouch([this](const engine::TouchEvent& e) { return arrowTouch(e, rightArrow, &Hunt::moveTomRight); });
    upArrow->onTouch([this](const engine::TouchEvent& e) { return arrowTouch(e, upArrow, &Hunt::moveTomUp); });
    downArrow->onTouch([this](const engine::TouchEvent& e) { return arrowTouch(e, downArrow, &Hunt::moveTomDown); });
    fireButton->onTouch([this](const engine::TouchEvent& e) { return fireTouch(e); });
}

void Hunt::startRunning() {
    m_game.gameover = false;
    // gameloop checks the pause flag itself, so this timer needs no stopping for a pause.
    creatureTick = m_engine.timers.every(m_durations.creatureTick, [this] { gameloop(); }, token());
    m_engine.frameEvents.add([this](double) { frameUpdate(); }, token());
    m_engine.input.onKey([this](const engine::KeyEvent& e) { return onKeyEvent(e); }, token());
    m_engine.input.onMouse([this](const engine::MouseEvent& e) { cancelRepeatOutside(e.x, e.y); }, token());
}

}  // namespace quill
