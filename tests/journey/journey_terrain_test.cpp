// Terrain and arrivals on the fixture level: towns, list order, the road and the
// curse, landmarks, the tundra, the teleporter, the treasure and the cliff.
#include "core/value.h"
#include "journey/journey_fixture.h"
#include "journey/save_game.h"

namespace journeytest {
namespace {

using JourneyTerrain = JourneyTest;

// Places the caravan on or near boxes of the fixture level, runs ticks and checks what the contact
// does to the game. Most places that stop the journey follow one path: the tick pauses the game
// and starts a message, the test waits for it to print, and Continue carries out the result, such
// as a hand-over, a payment or the end of the game. Tests of the road and the curse run quiet
// ticks instead and read the party directly. Where the fixture level does not suit, a test empties
// the box list and adds its own box.
struct TownCase {
    double x, y;
    const char* message;
    const char* flag;
};

// Towns share one body; each row gives the box centre, the message and the flag set on leaving.
class JourneyTowns : public JourneyTest, public ::testing::WithParamInterface<TownCase> {};

TEST_P(JourneyTowns, TouchingATownShowsItsNameThenHandsOverToTheShopMenu) {
    const TownCase c = GetParam();
    enterJourney();
    journey().travel.setDays(4);
    // Just inside the contact limit of 21 on both axes: for the town at 400, 300 the caravan
    // stands at 420.9, 279.1.
    placeCaravan(c.x + 20.9, c.y - 20.9);
    tick();
    EXPECT_TRUE(ctx().gamePaused());
    waitForPrint();
    EXPECT_EQ(consoleText(), c.message);
    // The hand-over is looked at before the frame that changes the scene.
    press(*store().get("lblContinue").object().get());
    EXPECT_TRUE(store().get(c.flag).isTrue());
    EXPECT_EQ(number("daysPassed"), 4);
    EXPECT_EQ(store().get("unicorns").list(), journey().team.list());  // the live list itself
    // The map's boxes go into the store too; only their number is compared.
    EXPECT_EQ(store().get("tblBoxesData").list()->size(), journey().boxes.boxes().size());
    EXPECT_EQ(number("arc.x"), 750);
    EXPECT_EQ(eng().audio.music(), std::optional<std::string>("audio/town.mp3"));
    // The caravan and the arc are hidden at the hand-over itself, one frame before the scene
    // changes.
    EXPECT_FALSE(journey().caravan.group().visible());
    EXPECT_FALSE(journey().controls.arc->visible());
    frames(1);
    EXPECT_EQ(scene(), "shopMenu");
}

// elf_t2 at 600, 300 is not in this table, because a road box at the same place comes before it; a
// test below covers that.
INSTANTIATE_TEST_SUITE_P(JourneyTownTable, JourneyTowns,
                         ::testing::Values(TownCase{400, 300, "Elven Town.", "enteredElvenTown1"},
                                           TownCase{700, 300, "Elven Town.", "enteredElvenTown3"},
                                           TownCase{600, 600, "Goblin Town.", "enteredGoblinTown"},
                                           TownCase{700, 600, "Mistrals End", "enteredMistalsEnd"}));

TEST_F(JourneyTerrain, TwentyOneUnitsAwayIsNoContact) {
    enterJourney();
    // Exactly 21 from the town at 400, 300 along x, and below exactly 21 along y.
    placeCaravan(421, 300);
    tick();
    EXPECT_FALSE(ctx().gamePaused());
    placeCaravan(400, 321);
    tick();
    EXPECT_FALSE(ctx().gamePaused());
}

// Box centres of the shipped map have fractions; 21 units is no contact there too.
struct FractionalContactCase {
    const char* name;
    double caravanX, caravanY;
    bool onRoad;
};

class JourneyFractionalContact : public JourneyTest, public ::testing::WithParamInterface<FractionalContactCase> {};

TEST_P(JourneyFractionalContact, TwentyOneUnitsFromAFractionalCentreIsNoContact) {
    const FractionalContactCase c = GetParam();
    enterJourney();
    // Leaves the box added next as the only one, so being on the road can only come from touching
    // it.
    journey().boxes.removeAll();
    // These centres have no exact binary form, so 709.7 - 688.7 may come out slightly under 21;
    // the contact rule has to absorb that.
    journey().boxes.add(quill::BoxRecord{"colorRed", 709.7, 796.1, 32, "unset"});
    placeCaravan(c.caravanX, c.caravanY);
    tick();
    EXPECT_EQ(journey().travel.onRoad(), c.onRoad) << c.caravanX << "," << c.caravanY;
}

// The first three rows are 21 away on one axis. The last is 20.95 away on both and must still
// count as contact.
INSTANTIATE_TEST_SUITE_P(JourneyFractionalContactTable, JourneyFractionalContact,
                         ::testing::Values(FractionalContactCase{"leftAt21", 688.7, 796.1, false},
                                           FractionalContactCase{"rightAt21", 730.7, 796.1, false},
                                           FractionalContactCase{"aboveAt21", 709.7, 775.1, false},
                                           FractionalContactCase{"justInside", 688.75, 775.15, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JourneyTerrain, ARoadBoxEarlierInTheListKeepsTheTownFromBeingEntered) {
    enterJourney();
    placeCaravan(600, 300);  // road, then elf_t2, at the same place
    // The first matching box in list order decides, so the road hides the town however many ticks
    // pass.
    quietTicks(3);
    EXPECT_FALSE(ctx().gamePaused());
    EXPECT_TRUE(journey().travel.onRoad());
    EXPECT_FALSE(store().get("enteredElvenTown2").isTrue());
}

TEST_F(JourneyTerrain, OnTheRoadTheCurseDoesNoHarmOffTheRoadItTakesOneHPATick) {
    enterJourney();
    (*heroine(3))["isCursed"] = true;
    placeCaravan(300, 300);
    // Several ticks, so that harm on the road would show clearly.
    quietTicks(5);
    EXPECT_TRUE(journey().travel.onRoad());
    EXPECT_EQ(quill::heroineHP(heroine(3)), 100);
    placeCaravan(1500, 900);
    quietTicks(5);
    EXPECT_FALSE(journey().travel.onRoad());
    // One HP for each of the five ticks.
    EXPECT_EQ(quill::heroineHP(heroine(3)), 95);
}

TEST_F(JourneyTerrain, ACurseAtFullHealthKillsAfterAHundredTicksOffTheRoad) {
    enterJourney();
    (*heroine(1))["isCursed"] = true;
    placeCaravan(1500, 900);
    store().set("KGofFood", 1000);  // no starving for these minutes
    // 100 - 99 = 1: still alive, one tick short of the end.
    quietTicks(99);
    EXPECT_TRUE(quill::isAlive(heroine(1)));
    EXPECT_EQ(quill::heroineHP(heroine(1)), 1);
    quietTicks(1);
    EXPECT_FALSE(quill::isAlive(heroine(1)));
    EXPECT_TRUE(ctx().gamePaused());
    waitForPrint();
    EXPECT_EQ(consoleText(), "Iris has died from the curse!");
}

TEST_F(JourneyTerrain, WhenTwoDieOfTheCurseInOneTickTheLowerPositionsMessageStays) {
    enterJourney();
    // Both start at 1 HP, so the next tick off the road kills both.
    for (int i : {2, 4}) {
        (*heroine(i))["isCursed"] = true;
        (*heroine(i))["HP"] = 1;
    }
    placeCaravan(1500, 900);
    tick();
    EXPECT_FALSE(quill::isAlive(heroine(2)));
    EXPECT_FALSE(quill::isAlive(heroine(4)));
    waitForPrint();
    // Only one message can stay on the console; it is that of position 2, not of position 4.
    EXPECT_EQ(consoleText(), "Rose has died from the curse!");
}

// One row: the place, its message, the flag and picture stored on Continue, and whether reaching
// it stops the caravan.
struct LandmarkCase {
    double x, y;
    const char* message;
    const char* flag;
    const char* picture;
    bool stops;
};

class JourneyLandmarks : public JourneyTest, public ::testing::WithParamInterface<LandmarkCase> {};

TEST_P(JourneyLandmarks, ALandmarkOrEndingShowsItsMessageOnceThenHandsOver) {
    const LandmarkCase c = GetParam();
    enterJourney();
    faster(2);
    placeCaravan(c.x, c.y, 0);
    force({5000});
    waitMs(1000);
    // The landmark brings the pace down to 0; the two endings leave it at the 1 that faster(2)
    // reached.
    EXPECT_EQ(ctx().journey.pace, c.stops ? 0 : 1);
    waitForPrint();
    EXPECT_EQ(consoleText(), c.message);
    // The message owns the console until its Continue: the pause toggle does not
    // resume the game under it, so no tick can reach the place a second time.
    press(*findText("[Unpause]"));
    // Put back on the spot, so that a tick running now would certainly touch the place again.
    placeCaravan(c.x, c.y, 0);
    quietTicks(1);
    EXPECT_TRUE(ctx().gamePaused());
    EXPECT_EQ(consoleText(), c.message);
    tapContinue();
    EXPECT_TRUE(store().get(c.flag).isTrue());
    EXPECT_EQ(store().get("backgroundImage").text(), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    JourneyLandmarkTable, JourneyLandmarks,
    ::testing::Values(LandmarkCase{400, 600, "Landmark Reached!", "enteredMountain1", "backgrounds/Maelstrom-Peak.png", true},
                      LandmarkCase{500, 600, "Reached main game ending!", "enteredMainGameEnding",
                                   "backgrounds/crown-of-eternity.png", false},
                      LandmarkCase{800, 600, "Reached alternate game ending!", "enteredAlternateGameEnding",
                                   "backgrounds/altEnding.png", false}));

TEST_F(JourneyTerrain, TheTundraIsRoadUntilDayFifteen) {
    enterJourney();
    (*heroine(2))["isCursed"] = true;
    journey().travel.setDays(14);
    placeCaravan(300, 600);
    tick();
    EXPECT_TRUE(journey().travel.onRoad());
    EXPECT_EQ(quill::heroineHP(heroine(2)), 100);
    EXPECT_FALSE(store().get("enteredFrozenTundra").isTrue());
    // The caravan has not moved; the day alone changes the outcome, and 15 is the first day on
    // which it does.
    journey().travel.setDays(15);
    tick();
    EXPECT_TRUE(store().get("enteredFrozenTundra").isTrue());
    EXPECT_EQ(store().get("backgroundImage").text(), "backgrounds/frozen-tundra.png");
}

TEST_F(JourneyTerrain, TheTeleporterStopsTheCaravanAndGlidesItToItsExit) {
    enterJourney();
    faster(4);
    placeCaravan(1200, 300, 0);
    force({5000});
    waitMs(1000);
    EXPECT_EQ(ctx().journey.pace, 0);
    EXPECT_TRUE(ctx().gamePaused());
    // The glide pauses the game without a message, so nothing waits for Continue and the game
    // resumes by itself.
    EXPECT_FALSE(continueVisible());
    // Time for the glide to end; the caravan then stands at the exit, y 400 instead of 300.
    waitMs(1600);
    EXPECT_FALSE(ctx().gamePaused());
    EXPECT_FLOAT_EQ(journey().caravan.y(), 400);
    // The stored position has to follow the glide, as a later return reads it.
    EXPECT_DOUBLE_EQ(store().get("caravan").field("y").number(), 400);
}

TEST_F(JourneyTerrain, TheTreasurePaysEachTimeThenGlidesToTheTeleportersExit) {
    enterJourney();
    const double gold = number("gold");
    placeCaravan(1300, 300);
    tick();
    waitForPrint();
    EXPECT_EQ(consoleText(), "You found a tresure chest with 100000 grams of gold!");
    // The gold is checked after Continue, and the glide begins from here as well.
    tapContinue();
    EXPECT_EQ(number("gold"), gold + 100000);
    waitMs(1600);
    // From 1300, 300 to 1200, 400, the same exit the teleporter uses.
    EXPECT_FLOAT_EQ(journey().caravan.x(), 1200);
    EXPECT_FLOAT_EQ(journey().caravan.y(), 400);
}

// Gold that a save may hold, next to the largest count a number keeps exactly:
// the treasure must not lift it to a value the next Load refuses.
TEST_F(JourneyTerrain, TheTreasureStopsAtTheLargestCountASaveHolds) {
    enterJourney();
    const double limit = double(engine::largestExactCount);
    // Five below the limit, so the full 100000 would go far past it; the total must end exactly on
    // the limit.
    store().set("gold", limit - 5);
    // Makes sure that the starting amount is one a save accepts; otherwise the last check would
    // say nothing about the treasure.
    ASSERT_EQ(quill::unsavableValueFault("gold", limit - 5), "");
    placeCaravan(1300, 300);
    tick();
    waitForPrint();
    tapContinue();
    EXPECT_EQ(number("gold"), limit);
    EXPECT_EQ(quill::unsavableValueFault("gold", number("gold")), "");
}

TEST_F(JourneyTerrain, AFallFromTheCliffEndsTheGame) {
    enterJourney();
    placeCaravan(800, 300);
    tick();
    waitForPrint();
    EXPECT_EQ(consoleText(), "Your caravan fell from a cliff and you died.|||        GAME OVER");
    tapContinue();
    // The change of scene takes effect in the next frame.
    frames(1);
    EXPECT_TRUE(ctx().gameover);
    EXPECT_EQ(scene(), "GameOver");
    // The end of the game also resets the journey's own state and stops the music.
    EXPECT_FALSE(ctx().journey.setGamePausedState);
    EXPECT_FALSE(ctx().journey.journeyState);
    EXPECT_EQ(eng().audio.music(), std::nullopt);
}

TEST_F(JourneyTerrain, AMissingTeleportDestinationFallsBackWithAMessage) {
    enterJourney();
    journey().boxes.removeAll();
    // A teleporter with no exit box anywhere on the map.
    journey().boxes.add(quill::BoxRecord{"colorWhite", 1200, 300, 32, "tele1"});
    placeCaravan(1200, 300);
    tick();
    // Already stored after the tick, before the message has finished: the fallback place is 580,
    // 400.
    EXPECT_DOUBLE_EQ(store().get("caravan").field("x").number(), 580);
    EXPECT_DOUBLE_EQ(store().get("caravan").field("y").number(), 400);
    waitForPrint();
    EXPECT_EQ(consoleText(), "Teleport failed: destination not found!");
}

TEST_F(JourneyTerrain, AnEditorBoxPlacedOnTheMapActsByItsColour) {
    enterJourney();
    engine::TapEvent none{1500, 800, 1};
    EXPECT_FALSE(journey().boxTools.onMapTap(none));  // no colour chosen yet
    eng().input.tap(164, 100);  // the red swatch
    EXPECT_EQ(journey().boxTools.selectedColor(), "colorRed");
    eng().input.tap(1500, 800);
    // A new box goes to the end of the list and has no label, so its colour alone decides what it
    // does.
    ASSERT_EQ(journey().boxes.boxes().back().record.label, "unset");
    const std::size_t count = journey().boxes.boxes().size();
    // Ten units from the centre on each axis.
    eng().input.tap(1510, 810);  // inside that box's square: nothing
    EXPECT_EQ(journey().boxes.boxes().size(), count);
    placeCaravan(1500, 800);
    tick();
    // Red means road, and the new box acts at the very next tick without rebuilding the scene.
    EXPECT_TRUE(journey().travel.onRoad());
}

}  // namespace
}  // namespace journeytest
