#pragma once
// One build of the journey: the owners of its state (messages, placement,
// travel, team) and the operations the rest of the game and the journey's own
// rules call (pause, quick messages, placements, the hand-overs, the game
// over). A Journey lives from the scene's create to its destroy; its timers,
// frame handler and message follow-ups die with it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/game_context.h"
#include "console/text_console.h"
#include "game/store_keys.h"
#include "journey/box_tools.h"
#include "journey/caravan_motion.h"
#include "journey/caravan_placement.h"
#include "journey/caravan_view.h"
#include "journey/journey_controls.h"
#include "journey/journey_messages.h"
#include "journey/journey_policy.h"
#include "journey/resting_menu.h"
#include "journey/travel_log.h"
#include "journey/unicorn_team.h"
#include "level/level_boxes.h"

namespace quill {

inline constexpr double gameLoopPeriodMs = 1000;
inline constexpr double dayPeriodMs = 60000;

class Journey {
public:
    Journey(GameContext& game, engine::Group& view, JourneyPolicy policy = {});
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;
    ~Journey();

    // The speed factor (store `speed`, "2" and 2 alike); 1 where durations are not scaled.
    double speedFactor() const { return policy.travel.scaledDurations ? store.get(keys::speed).number(1) : 1; }
    const std::string& language() const;
    const std::string& text(const std::string& en, const std::string& jp, const std::string& es) const;

    // Pause and messages (kept by `messages`).
    void setGamePausedState(bool paused) { messages.setGamePausedState(paused); }
    void togglePause();
    void unPauseGame();
    void pauseAndShowQuickMessage(const std::string& text);
    void pauseAndShowQuickMessageThenCallFunction(const std::string& text, std::function<void()> next);
    void pauseAndShowQuickMessageFast(const std::string& text);
    void showControls();
    void initTextScreenByCorrectLanguage();
    bool messageWaiting() const { return messages.messageWaiting(); }  // the Continue control is visible
    bool acceptsControl() const { return messages.acceptsControl(); }
    void refreshControls() { messages.refreshControls(); }

    // The caravan (kept by `placement`).
    CaravanPose pose() const { return placement.pose(); }
    void saveCaravan() { placement.saveCaravan(); }
    void storeCaravan(const CaravanPose& p) { placement.storeCaravan(p); }
    std::optional<CaravanPose> storedCaravan() const { return placement.storedCaravan(); }
    void steer(float heading) { placement.steer(heading); }
    // Pauses, then glides the caravan to (x, y) over ms; transitionCompleted on arrival.
    void placeCaravan(double x, double y, double ms);
    void transitionCompleted();
    void animateUnicorns();
    // Every change of pace, by a button or by a rule, restarts the animation at
    // the new pace (stopping it at 0).
    void setPace(double pace);
    double pace() const { return game.journey.pace; }

    // Days label, resting menu.
    void showDays();
    void showRestingMenu();
    void hideRestingMenu() { restingMenu.hideRestingMenu(); }

    // Leaving.
    void hideEverything();
    void gameOver();
    // What a death's message shows behind it. A death on the road (starvation,
    // the river) clears the journey away first; at the sea and the cliff the
    // journey stays visible behind the message, where the caravan met its end.
    enum class BehindMessage { journeyHidden, journeyShown };
    // The one way a journey ends in death: a slow-printed message (closing the
    // open questions, pausing) whose Continue runs gameOver.
    void showMessageThenGameOver(const std::string& text, BehindMessage behind);
    // Stores the state that survives a visit, sets `flag` and leaves for `scene`.
    void handOver(const std::string& flag, const std::string& scene);
    bool handedOver() const { return m_handedOver; }
    // Every way out of the journey (hand-overs, the game over, the menu after an
    // ending); the journey's open questions close with it.
    void leaveFor(const std::string& scene);

    // A follow-up that does nothing once this build is gone.
    std::function<void()> guarded(std::function<void()> fn);
    engine::LifetimeToken token() const { return m_lifetime.token(); }

    GameContext& game;
    engine::Engine& engine;
    engine::Store& store;
    TextConsole& console;
    engine::Group& view;
    const JourneyPolicy policy;  // handed by the scene; before the boxes, which take its opacity
    JourneyLayers layers;
    JourneyControls controls;
    CaravanView caravan;
    CaravanPlacement placement;  // after the view it moves
    LevelBoxes boxes;
    BoxTools boxTools;
    RestingMenu restingMenu;
    RestingActions restingActions;
    JourneyMessages messages;  // after the controls and the menu it holds back

    // The state that changes together, each with the rules that keep it; a rule
    // that needs only one of them takes that one, not the journey.
    TravelLog travel;  // the days and their food, the road state, the once-per-build guards
    UnicornTeam team;  // the unicorns' live records

private:
    bool m_handedOver = false;
    engine::Lifetime m_lifetime;  // last: follow-ups and timers stop before the rest goes
};

}  // namespace quill
