// The return dispatch: what a fresh build does for each arrival flag.
#include <limits>

#include "journey/days_and_food.h"
#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

// Puts the store into the state a hand-over leaves, sets an arrival flag and opens mainGameScreen,
// so that the fresh build has to act on that flag. returnWith() does all of this in one call,
// which means that whatever the build should read must be in the store before it or passed to it.
// The tests then check where the caravan stands, what was kept of the party, days and unicorns,
// and which scene is showing. A test that needs another build removes the scene, passes through
// the title and sets the flag again.
class JourneyReturn : public JourneyTest {
protected:
    // A game already under way, away at some place: the state a hand-over stored.
    void returnWith(const std::string& flag, const std::string& alsoSet = "", double daysPassed = 6) {
        start(1);
        frames(1);
        store().set("language", "English");
        // Must come before the values below: applying a difficulty starts a clean journey,
        // dropping the stored caravan and clearing justStartedGame.
        quill::applyDifficulty(store(), quill::difficulties()[1]);
        for (const char* key : {"justStartedGame", "justStartedGame2", "gameStarted"}) store().set(key, true);
        store().set("daysPassed", daysPassed);
        store().set("arc.x", 180);
        // The hp of 42.5 makes this list unlike a fresh team. The pointer is kept in the fixture
        // so a test can check that the journey took over this very list.
        unicorns = engine::makeList({engine::makeRecord({{"id", 1}, {"hp", 42.5}, {"alive", true}})});
        store().set("unicorns", unicorns);
        store().set("caravan", engine::makeRecord({{"x", 1500}, {"y", 900}, {"rotation", 180}}));
        // Built after the difficulty is applied, then damaged: HP 7 and a curse on heroine 1 tell
        // a kept party from a fresh one.
        store().set("characters", quill::buildParty(store()));
        (*heroine(1))["HP"] = 7;
        (*heroine(1))["isCursed"] = true;
        store().set(flag, true);
        if (!alsoSet.empty()) store().set(alsoSet, true);
        // The scene is built in the frames after this, so the store must be complete by now.
        eng().scenes.gotoScene("mainGameScreen");
        frames(3);
    }
    engine::ListPtr unicorns;
};

// One row: the arrival flag, where the caravan should stand, and whether the damaged party
// survives the return.
struct ExitCase {
    const char* flag;
    double x, y;
    bool partyKept;
};

class JourneyExits : public JourneyReturn, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(JourneyExits, TheCaravanReappearsAtTheExitWithTheStoredDaysArcAndUnicorns) {
    const ExitCase c = GetParam();
    returnWith(c.flag);
    EXPECT_EQ(scene(), "mainGameScreen");
    EXPECT_FALSE(store().get(c.flag).isTrue());
    EXPECT_FLOAT_EQ(journey().caravan.x(), float(c.x));
    EXPECT_FLOAT_EQ(journey().caravan.y(), float(c.y));
    // The heading agrees with the stored arc position of 180.
    EXPECT_FLOAT_EQ(journey().caravan.heading(), 180);
    // The exit is also written back to the store, replacing the stored x of 1500.
    EXPECT_DOUBLE_EQ(store().get("caravan").field("x").number(), c.x);
    EXPECT_EQ(journey().travel.days(), 6);
    EXPECT_NE(findText("6 Days Passed"), nullptr);
    EXPECT_FLOAT_EQ(journey().controls.arcX(), 180);
    // The same list object, not an equal copy.
    EXPECT_EQ(journey().team.list(), unicorns);
    // The player returns to a running game at pace 0, with no message waiting for Continue.
    EXPECT_FALSE(ctx().gamePaused());
    EXPECT_EQ(ctx().journey.pace, 0);
    EXPECT_FALSE(continueVisible());
    // A kept party still has heroine 1 at HP 7 and cursed; a fresh one has her at 100 and free.
    EXPECT_EQ(quill::heroineHP(heroine(1)), c.partyKept ? 7 : 100);
    EXPECT_EQ(quill::isCursed(heroine(1)), c.partyKept);
}

// The town and mountain rows move the caravan to their exit and come back with a fresh party.
// Hunting alone keeps the party, and leaves the caravan at its stored 1500, 900.
INSTANTIATE_TEST_SUITE_P(JourneyExitTable, JourneyExits,
                         ::testing::Values(ExitCase{"enteredElvenTown1", 400, 400, false},
                                           ExitCase{"enteredElvenTown2", 600, 400, false},
                                           ExitCase{"enteredElvenTown3", 700, 400, false},
                                           ExitCase{"enteredGoblinTown", 600, 700, false},
                                           ExitCase{"enteredMistalsEnd", 100, 900, false},
                                           ExitCase{"enteredMountain1", 400, 700, false},
                                           ExitCase{"enteredMountain2", 450, 700, false},
                                           ExitCase{"enteredMountain3", 500, 700, false},
                                           ExitCase{"wentHunting", 1500, 900, true}),
    [](const auto& info) { return std::string(info.param.flag); });

// A stored day count outside int's range (set by the driver) is taken at int's
// nearer end, and the day timer does not carry it past the top.
struct DaysCase {
    double stored;
    int days;
};

class JourneyStoredDays : public JourneyReturn, public ::testing::WithParamInterface<DaysCase> {};

TEST_P(JourneyStoredDays, AStoredDayCountPastIntStopsAtItsEnds) {
    // The hunting return is used because it takes the stored days without moving the caravan.
    returnWith("wentHunting", "", GetParam().stored);
    EXPECT_EQ(journey().travel.days(), GetParam().days);
}

// In C++ converting a double outside int's range is undefined, so the count has to be limited
// before the conversion. Within range the fraction is dropped: 6.5 gives 6.
INSTANTIATE_TEST_SUITE_P(JourneyStoredDaysTable, JourneyStoredDays,
                         ::testing::Values(DaysCase{1e300, std::numeric_limits<int>::max()},
                                           DaysCase{-1e300, std::numeric_limits<int>::min()}, DaysCase{6.5, 6}));

TEST_F(JourneyReturn, TheDayCountStopsAtTheTopOfInt) {
    constexpr int top = std::numeric_limits<int>::max();
    // One below the top: the first day reaches it and the second must stay there instead of
    // overflowing.
    returnWith("wentHunting", "", double(top) - 1);
    // Enough food that neither day ends in starvation.
    store().set("KGofFood", 1000);
    quill::dayPassed(journey());
    quill::dayPassed(journey());
    EXPECT_EQ(journey().travel.days(), top);
    EXPECT_NE(findText(std::to_string(top) + " Days Passed"), nullptr);
}

TEST_F(JourneyReturn, TheFirstFlagInOrderDecidesAndOnlyItIsCleared) {
    // Both flags are set; 600, 400 is the exit of enteredElvenTown2, while enteredGoblinTown would
    // give 600, 700.
    returnWith("enteredElvenTown2", "enteredGoblinTown");
    EXPECT_FLOAT_EQ(journey().caravan.x(), 600);
    EXPECT_FLOAT_EQ(journey().caravan.y(), 400);
    EXPECT_TRUE(store().get("enteredGoblinTown").isTrue());
}

// An arc stored off screen (by a build that let it be dragged there) comes back
// on screen; the stored heading stands.
TEST_F(JourneyReturn, AnArcStoredOffScreenComesBackWhereATouchReachesIt) {
    const struct {
        double stored;
        float arcX;
    } cases[] = {{-200, 80}, {5000, 1644}, {1e300, 1644}, {-1e300, 80}};  // 1e300: past a float
    returnWith("enteredElvenTown1");
    for (const auto& c : cases) {
        store().set("arc.x", c.stored);
        // Each build clears the flag it acts on, so it is set again for every case.
        store().set("enteredElvenTown1", true);
        // Without this the scene built earlier would be shown again and the new arc.x would not be
        // read.
        eng().scenes.removeScene("mainGameScreen");
        eng().scenes.gotoScene("title");
        frames(1);
        eng().scenes.gotoScene("mainGameScreen");
        frames(3);
        // The arc is held between 80 and 1644: -200 comes back as 80 and 5000 as 1644.
        EXPECT_FLOAT_EQ(journey().controls.arcX(), c.arcX) << c.stored;
        // The heading comes from the stored caravan, so moving the arc does not turn it.
        EXPECT_FLOAT_EQ(journey().caravan.heading(), 180) << c.stored;
    }
}

TEST_F(JourneyReturn, AMissingExitBoxLeavesTheCaravanWhereItWas) {
    returnWith("enteredMountain1");
    journey().boxes.removeAll();
    // Refers to the journey of this build, so it must not be used once the scene is removed below.
    quill::Journey& j = journey();
    EXPECT_FLOAT_EQ(j.caravan.x(), 400);  // this build had the box; a map without it:
    store().set("enteredMountain1", true);
    eng().scenes.removeScene("mainGameScreen");
    // The next build finds no level file and so has no exit box to look up.
    std::filesystem::remove(resources / "level.json");
    eng().scenes.gotoScene("title");
    frames(1);
    // Empties the recent log so that the search below sees only what is logged from here on.
    eng().log.takeRecent();
    eng().scenes.gotoScene("mainGameScreen");
    frames(3);
    // The place stored by the first return stands.
    EXPECT_FLOAT_EQ(journey().caravan.x(), 400);
    EXPECT_FLOAT_EQ(journey().caravan.y(), 700);
    const auto log = eng().log.takeRecent();
    EXPECT_NE(std::find(log.begin(), log.end(), "Error: 'test' box not found!"), log.end());
}

TEST_F(JourneyReturn, AfterTheGoblinBattleTheOutcomeIsCarriedIntoTheFreshParty) {
    // These three go in first because the scene is built inside returnWith(). With this one false,
    // heroine 2 comes back dead.
    store().set("warriodGirlDies", false);
    store().set("warriodGirlMP", 12);
    store().set("priestGirlMP", 34);
    returnWith("enteredattackedByAngryGoblynEvent");
    EXPECT_FALSE(quill::isAlive(heroine(2)));
    EXPECT_EQ(quill::heroineMP(heroine(2)), 12);
    // The priestGirl value belongs to heroine 4, the warriodGirl values to heroine 2.
    EXPECT_EQ(quill::heroineMP(heroine(4)), 34);
    // This event has no exit of its own; the caravan stays where it was stored.
    EXPECT_FLOAT_EQ(journey().caravan.x(), 1500);
    EXPECT_FALSE(ctx().gamePaused());
}

TEST_F(JourneyReturn, ALostGoblinBattleEndsTheGame) {
    // The arrival flag is the same as in the test above; this value alone turns the return into
    // the end of the game.
    store().set("completlyFailed", true);
    returnWith("enteredattackedByAngryGoblynEvent");
    EXPECT_EQ(scene(), "GameOver");
    EXPECT_TRUE(ctx().gameover);
}

TEST_F(JourneyReturn, TheFrozenTundraEndsTheGame) {
    returnWith("enteredFrozenTundra");
    EXPECT_EQ(scene(), "GameOver");
}

TEST_F(JourneyReturn, AnEndingGoesBackToTheLanguageMenu) {
    returnWith("enteredMainGameEnding");
    EXPECT_EQ(scene(), "menu");
    EXPECT_FALSE(store().get("enteredMainGameEnding").isTrue());
}

TEST_F(JourneyReturn, ChoosingADifficultyStartsACleanJourney) {
    // Fills the store with an old journey of six days first, so the checks below show what a new
    // difficulty wipes.
    returnWith("enteredMainGameEnding");
    ASSERT_EQ(scene(), "menu");
    quill::applyDifficulty(store(), quill::difficulties()[2]);
    EXPECT_FALSE(store().has("caravan"));
    EXPECT_FALSE(store().get("justStartedGame").isTrue());
    eng().scenes.gotoScene("mainGameScreen");
    frames(3);
    EXPECT_FLOAT_EQ(journey().caravan.x(), 100);  // the start point again
    EXPECT_FLOAT_EQ(journey().caravan.y(), 900);
    // The six stored days are gone.
    EXPECT_EQ(journey().travel.days(), 0);
    EXPECT_TRUE(continueVisible());  // the opening message
    EXPECT_TRUE(ctx().gamePaused());
}

TEST_F(JourneyReturn, NoStartPointMeansTheCentreAndTheOpeningMessageReplacesTheError) {
    // Removed before the game starts, so even the first build has no map and no start point.
    std::filesystem::remove(resources / "level.json");
    start(1);
    frames(1);
    store().set("language", "English");
    eng().scenes.gotoScene("mainGameScreen");
    frames(3);
    EXPECT_FLOAT_EQ(journey().caravan.x(), 862);
    EXPECT_FLOAT_EQ(journey().caravan.y(), 512);
    waitMs(3000);
    // Searching from position 0 only tests the beginning of the text; the rest of the message is
    // left open.
    EXPECT_EQ(consoleText().rfind("|Stear the caravan", 0), 0u);
}

}  // namespace
}  // namespace journeytest
