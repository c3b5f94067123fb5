/*
 * Builds one journey when the scene is created and sets it going when the scene is shown. Creation
 * prepares the store, the top controls, the timers and the party. Showing then loads the level's
 * boxes, draws the caravan and the remaining controls, and ends with the entry's dispatch. The
 * game context is lent callbacks that point at the journey, so they are connected after it is made
 * and removed before it is destroyed.
 */
#include "journey/journey_scene.h"

#include "core/value_json.h"
#include "game/i18n_dict.h"
#include "game/store_keys.h"
#include "journey/days_and_food.h"
#include "journey/game_loop.h"
#include "journey/journey_save_load.h"
#include "journey/party.h"
#include "journey/resting_actions.h"
#include "journey/return_dispatch.h"
#include "journey/status_report.h"

namespace quill {

namespace {
const std::string journeyMusic = "audio/into-the-battle.mp3";
}  // namespace

// A scene destroyed without onDestroy would leave the context's callbacks pointing at a journey
// that is gone, so they are cleared here too.
JourneyScene::~JourneyScene() { disconnectContext(); }

void JourneyScene::onCreate() {
    engine::Store& store = m_game.store();
    store.setDefault(keys::speed, 1);
    store.set(keys::skipFrame, false);

    m_journey = std::make_unique<Journey>(m_game, view(), m_policy);
    Journey& j = *m_journey;
    takeMenuLanguage(m_game);
    j.controls.createTop(m_game, j.layers, [&j] { j.togglePause(); }, [&j](float heading) { j.steer(heading); });
    if (m_policy.scene.progressControls) connectSaveLoadQuit(j);
    m_game.journey.pace = 0;
    m_game.gameover = false;
    j.restingActions = restingActionsFor(j);
    connectContext();
    startTimers();

    store.setDefault(keys::inputBuffer, "input unset");
    // Back from a hunt the party stays as the hunt left it.
    if (!store.get(keys::wentHunting).isTrue()) {
        // The party must be stored before heroine 1 is fetched, since heroine reads it back from
        // the store. Her record is shared with the store, so the policy's HP replaces the 100 from
        // buildParty there: with 50 she starts at 50 of 100.
        store.set(keys::characters, buildParty(store));
        (*heroine(store, 1))["HP"] = m_policy.entry.mainHeroineHP;
    }
}

void JourneyScene::startTimers() {
    Journey& j = *m_journey;
    const double factor = j.speedFactor();  // read once, when each timer is made
    j.engine.timers.every(dayPeriodMs * factor, [&j] { onDayTimer(j); }, j.token());
    j.travel.skipFrame(j.engine.clock.now());
    j.engine.frameEvents.add([&j](double) { onJourneyFrame(j, j.engine.clock.now()); }, j.token());
    j.engine.frameEvents.add([&j](double) { j.refreshControls(); }, j.token());
    // The pause is set before the tick timer exists, so creation does not leave the loop running
    // on a journey that is not yet shown.
    j.setGamePausedState(true);
    j.engine.timers.every(gameLoopPeriodMs * factor, [&j] { gameloop(j); }, j.token(), "gameLoopTimer");
}

// The return from an ending passes straight on to the menu, which keeps the
// ending's music: the journey's theme is not started for it.
bool JourneyScene::playsItsTheme() const { return m_policy.scene.music && !dispatchLeavesForMenu(m_game.store()); }

void JourneyScene::onShowWill() {
    if (playsItsTheme()) m_game.engine.audio.playTheme(journeyMusic);
    m_journey->setGamePausedState(true);
}

void JourneyScene::onShowDid() {
    Journey& j = *m_journey;
    if (playsItsTheme()) m_game.engine.audio.playTheme(journeyMusic);
    const engine::Paths& paths = m_game.engine.paths;
    // The boxes come before the caravan, because buildCaravanAndPlaceStart looks for the start box
    // among them.
    j.boxes.loadFromJson(m_policy.levelFile(paths));
    j.team.buildFor(j.store);
    j.controls.createFaster(m_game.stage(), j.layers, [&j] { unicornsFaster(j); });
    buildCaravanAndPlaceStart();
    j.controls.createSlowerAndStatus(
        m_game.stage(), j.layers, [&j] { unicornsSlower(j); },
        [&j] {
            if (!j.acceptsControl()) return;
            j.pauseAndShowQuickMessageFast(statusText(j.store, j.pace(), *j.team.list(), j.language()));
            j.hideRestingMenu();
        });
    engine::Image* map = j.controls.createMap(m_game.stage(), j.layers);
    map->onTap([&j](const engine::TapEvent& e) { return j.boxTools.onMapTap(e); });
    j.boxTools.createSwatches(*j.layers.ground);
    addTools(j);
    dispatchEntry(j);
}

void JourneyScene::dispatchEntry(Journey& j) { returnDispatch(j); }

void JourneyScene::buildCaravanAndPlaceStart() {
    Journey& j = *m_journey;
    j.caravan.create(m_game.stage(), *j.layers.caravan, float(startHeading));
    // With startEveryEntry the flag is neither read nor set, and each entry places the caravan
    // afresh. Otherwise the first entry finds the flag false, sets it and goes on to the
    // placement, and later entries return early until clearJourneyProgress puts it back.
    if (!m_policy.entry.startEveryEntry) {
        if (j.store.get(keys::justStartedGame).isTrue()) {
            // Not the run's first journey: until a placement or a tick moves it, the
            // caravan stands where the store says, so draw it there from the first frame.
            if (std::optional<CaravanPose> stored = j.storedCaravan()) j.caravan.standAt(*stored);
            return;
        }
        j.store.set(keys::justStartedGame, true);
    }
    // The centre of the content area stands in when the level has no such box.
    BoxCentre start{engine::contentCentreX, engine::contentCentreY};
    if (std::optional<BoxCentre> box = j.boxes.findBox("mist_end_exit")) start = *box;
    else j.pauseAndShowQuickMessage("error;mistrals end not found in jason file, putting on center of screen");
    j.placeCaravan(start.x, start.y, 0);
}

void JourneyScene::onDestroy() {
    // The callbacks hold a raw pointer to the journey, so they go before it is freed.
    disconnectContext();
    m_journey.reset();
}

void JourneyScene::connectContext() {
    Journey* j = m_journey.get();
    m_game.journey.setGamePausedState = [j](bool paused) { j->setGamePausedState(paused); };
    m_game.journey.journeyState = [j](nlohmann::json& s) {
        s["days"] = j->travel.days();
        s["onRoad"] = j->travel.onRoad();
        s["unicorns"] = engine::toJson(engine::Value(j->team.list()));
        const CaravanPose p = j->pose();
        s["x"] = p.x;
        s["y"] = p.y;
        s["rotation"] = p.rotation;
    };
}

void JourneyScene::disconnectContext() {
    m_game.journey.setGamePausedState = nullptr;
    m_game.journey.journeyState = nullptr;
}

}  // namespace quill
