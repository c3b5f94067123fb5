#pragma once
// One hunt on the "thornhop" board: its objects, its state and its operations.
// A Hunt lives from the scene's set-up to the scene's destroy; its timers, frame
// and input handlers are owned by its own lifetime, and the tweens of its objects
// die with the view, so nothing runs into a hunt that is gone.
// Member style: the hunt's state is public for the scene's tests and keeps the
// game's given names (`lifePerecentage`, `gamePausedThornhop`, ...), plain
// lowerCamelCase for the rest; the services the hunt runs on are private and
// take the m_ prefix.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/game_context.h"
#include "hunt/hunt_rules.h"
#include "hunt/hunt_slots.h"

namespace quill {

// Anything that walks the board: the mage or a creature. Its box is its group's
// size centred on its position.
struct HuntMover {
    engine::Group* group = nullptr;  // owned by the view
    std::string direction;           // "" until its first step request
    // `InMotion`: the game's own name, capital included, kept.
    bool InMotion = false;
    HuntBox box() const { return {group->x(), group->y(), group->width(), group->height()}; }
};

struct HuntCreature : HuntMover {
    std::string myType;                       // "Slime" or "Ghost"
    std::array<engine::Image*, 4> facings{};  // down, up, left, right
    bool alive() const { return group->visible(); }  // killed creatures stay hidden
};

struct HuntMage : HuntMover {
    engine::Image* standing = nullptr;
    std::map<std::string, std::array<engine::Image*, 2>> walking;  // by direction
    engine::Image* collapsedRight = nullptr;
    engine::Image* collapsedLeft = nullptr;
};

// The debug tag the collision readout starts with: fourteen blanks and "alpha1".
inline const std::string debugVersion = "              alpha1";

class Hunt {
public:
    Hunt(GameContext& game, engine::Group& view);
    Hunt(const Hunt&) = delete;
    Hunt& operator=(const Hunt&) = delete;

    void setUp();  // the whole set-up, in the game's order; the hunt then runs

    // Step requests and the step rule.
    void moveTomLeft() { moveTom("left"); }
    void moveTomRight() { moveTom("right"); }
    void moveTomUp() { moveTom("up"); }
    void moveTomDown() { moveTom("down"); }
    void moveTom(const std::string& direction);
    void moveRat(HuntCreature& creature, const std::string& direction);
    void moveInDirection(Step step, const std::string& direction, HuntMover& mover);
    void gameloop();  // the creature tick

    // Shots, hits and the two ends.
    void fireball();
    void handleRatCollision(HuntCreature& creature);
    // `checkForStangeClear`: the game's own spelling (stage), kept.
    void checkForStangeClear();
    void gameOver();
    void restartGame();
    void returnToMainGameScreen();

    // Controls.
    void gamePauseAndResumeFunction();
    void endDayFunction();
    bool onKeyEvent(const engine::KeyEvent& e);
    void frameUpdate();
    void cancelRepeatOutside(float x, float y);

    void updateLifeBar();
    void hideEverything();

    bool ended() const { return m_game.gameover; }
    bool running() const { return !ended() && !gamePausedThornhop; }
    double speedFactor() const;
    engine::LifetimeToken token() const { return m_lifetime.token(); }

    // Drawing layers, bottom to top.
    engine::Group* ground = nullptr;  // background and board
    engine::Group* things = nullptr;  // bushes, stars, creatures, the mage
    engine::Group* shots = nullptr;
    engine::Group* hud = nullptr;     // life bar, readout, controls

    HuntSlots slots;
    std::vector<engine::Image*> kitchen;   // obstacles, each named "bush"
    std::vector<engine::Image*> powerups;  // stars, shown until picked up
    std::vector<std::unique_ptr<HuntCreature>> enemies;
    HuntMage tom;

    // `lifePerecentage`: the game's own spelling, kept.
    double lifePerecentage = fullLife;
    int numberOfFireballs = 0;
    engine::Handle<engine::Image> fireBall;  // the live shot; none before the first
    bool gamePausedThornhop = false;
    std::set<std::string> heldKeys;

    engine::Rect* lifeRed = nullptr;
    engine::Rect* lifeBlue = nullptr;
    engine::TextLabel* collisionReadout = nullptr;
    engine::TextLabel* endDayButton = nullptr;
    engine::TextLabel* pauseButton = nullptr;
    engine::Image* leftArrow = nullptr;
    engine::Image* rightArrow = nullptr;
    engine::Image* upArrow = nullptr;
    engine::Image* downArrow = nullptr;
    engine::Image* fireButton = nullptr;
    engine::DisplayObject* currentButton = nullptr;  // the control pressed last

    engine::Registration creatureTick, moveRepeatTimer, fireRepeatTimer;
    int moveRepeatTouch = 0, fireRepeatTouch = 0;  // the touch each repeat belongs to

private:
    GameContext& m_game;
    engine::Engine& m_engine;
    engine::Group& m_view;  // the scene's view, which owns every object of the hunt
    HuntDurations m_durations;

    void buildBoard();
    void placeBushes();
    void payForTheHunt();
    void placePowerUps();
    void placeCreatures();
    void buildMage();
    void buildHud();
    void buildControls();
    void startRunning();

    void generateRandomPowerUp();
    void generateRandomSlime();
    engine::Image* addBush(Square s);
    engine::Image* addSprite(engine::Group& parent, const std::string& path, float x, float y);

    bool stepBlockedByObstacle(HuntMover& mover, bool isMage);
    bool killAndHitAhead();
    void pickUpStars();
    void glide(HuntMover& mover, Step step, bool isMage);
    void showOnlyMageImage(engine::Image* image);
    void alternateWalkingFrame();
    void killCreature(HuntCreature& creature);
    engine::Image* makeShot(const std::string& path, float size);
    void startArrowRepeat(void (Hunt::*request)(), engine::Image* arrow);
    void startFireRepeat();
    bool arrowTouch(const engine::TouchEvent& e, engine::Image* arrow, void (Hunt::*request)());
    bool fireTouch(const engine::TouchEvent& e);
    void stopRepeatOf(engine::DisplayObject* control);

    engine::Lifetime m_lifetime;  // last: ends first
};

// Whether an event's point lies within a control's bounds, edges included.
// `reach`: a finger's (engine/input/touch_reach.h); 0 for a mouse, exactly the bounds.
bool isWithinBounds(float x, float y, const engine::DisplayObject* control, float reach = 0);

}  // namespace quill
