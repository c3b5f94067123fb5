// The journey's rules as the editor runs them: where they differ and where the
// editor's entry differs.
#include <cmath>

#include "game/scene_names.h"
#include "journey/resting_actions.h"
#include "level_editor/editor_fixture.h"

namespace editortest {
namespace {

using EditorRules = EditorTest;

// Runs the editor's journey with a test map and fixed random draws, to pin down the rules it
// applies. A test enters the editor, puts the caravan on a box or on open ground, lets a tick or
// some seconds pass, and then reads the console, the store, the scene or the music. Settings such
// as speed go into the store before entry, and forced draws before the time that uses them up.
TEST_F(EditorRules, TheSlowSettingScalesNoDuration) {
    store().set("speed", "2");
    enterEditor();
    placeCaravan(900, 800, 90);
    editorFaster(2);  // pace 1
    // Fixed draws keep chance events from stopping the caravan. The supply is long because the
    // test goes on for up to a little over a minute.
    force(std::deque<int>(200, 5000));
    waitMs(1000);
    EXPECT_EQ(editor().caravan.visibleFrame(), 2) << "a frame a second at pace 1";
    const double before = store().get("caravan").field("x").number();
    waitMs(1000);
    EXPECT_NEAR(store().get("caravan").field("x").number() - before, 1, 1e-9) << "one tick a second";
    EXPECT_FALSE(store().get("skipFrame").isTrue()) << "no stamina frame is skipped";
    const int days = editor().travel.days();
    const double now = eng().clock.now();
    // Days turn at whole multiples of 60000 on the clock, not 60 s after entry. At 62000 the next
    // one is 120000: the first wait ends at 119500 with the day unchanged, the second at 120500
    // with one more.
    const double nextDay = (std::floor(now / 60000) + 1) * 60000;
    waitMs(nextDay - now - 500);
    EXPECT_EQ(editor().travel.days(), days);
    waitMs(1000);
    EXPECT_EQ(editor().travel.days(), days + 1) << "a day every 60 s";
}

using journeytest::RobberyCase;

class EditorRobberies : public EditorTest, public ::testing::WithParamInterface<RobberyCase> {};

TEST_P(EditorRobberies, ARobberyCanTakeTheWholeStockOfGoldOrPotions) {
    enterEditor();
    expectRobbery(GetParam(), 900, 800);
}

// The second row takes 4 of 6, the others the whole stock or the most that can go. In the last the
// stock is 2^53, and the loss stops at 2147483647, the largest signed 32-bit number. The index in
// the test names keeps the two MPpotions rows apart.
INSTANTIATE_TEST_SUITE_P(
    EditorRobberyTable, EditorRobberies,
    ::testing::Values(RobberyCase{1, "gold", 3000, 3000, "You have been robbed of 3000 grams gold!"},
                      RobberyCase{2, "HPpotions", 6, 4, "You have been robbed of 4 HP potions!"},
                      RobberyCase{3, "MPpotions", 10, 10, "You have been robbed of 10 MP potions!"},
                      RobberyCase{3, "MPpotions", 1, 1, "You have been robbed of 1 MP potions!"},
                      RobberyCase{1, "gold", 9007199254740992.0, 2147483647,
                                  "You have been robbed of 2147483647 grams gold!"}),
    [](const auto& info) { return std::string(info.param.key) + std::to_string(info.index); });

TEST_F(EditorRules, ARobberyNeverTakesFood) {
    enterEditor();
    placeCaravan(900, 800);
    const double food = number("KGofFood");
    force({60, 4});  // food's place in the journey's draw is outside the editor's
    waitMs(1000);
    EXPECT_EQ(number("KGofFood"), food);
}

TEST_F(EditorRules, AnEventThatFindsNothingLeavesTheCaravanMoving) {
    enterEditor();
    placeCaravan(900, 800, 90);
    editorFaster(2);
    // With all three stocks at zero, the robbery drawn below has nothing to take.
    for (const char* key : {"gold", "HPpotions", "MPpotions"}) store().set(key, 0);
    force({60, 1, 5000, 5000});
    waitMs(1000);
    EXPECT_FALSE(ctx().gamePaused());
    EXPECT_FALSE(continueVisible());
    waitMs(1000);
    // Two seconds at one unit a second from 900: the second in which the event came up empty still
    // moved the caravan.
    EXPECT_NEAR(store().get("caravan").field("x").number(), 902, 1e-9);
}

struct RoadCase {
    const char* language;
    const char* onRoad;
    const char* offRoad;
};

class EditorRoad : public EditorTest, public ::testing::WithParamInterface<RoadCase> {};

// What is told is the change, not the state: a tick that finds the caravan where it was, on or off
// the road, prints nothing and does not pause.
TEST_P(EditorRoad, LeavingAndRejoiningTheRoadIsToldAndPauses) {
    const RoadCase c = GetParam();
    enterEditor(c.language);
    tick();  // off the road at the start: nothing changes, nothing is said
    EXPECT_FALSE(continueVisible());
    // The map's road box stands here; y 600 further down is 100 away from it.
    placeCaravan(1500, 700);
    tick();
    EXPECT_TRUE(ctx().gamePaused());
    waitForPrint();
    EXPECT_EQ(consoleText(), c.onRoad);
    tapContinue();
    EXPECT_FALSE(ctx().gamePaused());
    tick();  // still on the road
    EXPECT_FALSE(continueVisible());
    placeCaravan(1500, 600);
    tick();
    EXPECT_TRUE(ctx().gamePaused());
    waitForPrint();
    EXPECT_EQ(consoleText(), c.offRoad);
}

INSTANTIATE_TEST_SUITE_P(
    EditorRoadTable, EditorRoad,
    ::testing::Values(RoadCase{"English", "Caravan is on-road now.", "Caravan is off-road now!"},
                      RoadCase{"Spanish", "La caravana ha regrresado al camino.",
                               "La caravana se ha salido del camino!"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_F(EditorRules, APlacedBoxActsByItsColourAlone) {
    enterEditor();
    // A colour has to be picked before the tap that places the box. Yellow is the fifth swatch, at
    // x 132 + 4 * 32 = 260.
    pickColor("colorYellow");
    tapAt(900, 800);  // labelled "unset"
    placeCaravan(900, 800);
    tick();
    waitForPrint();
    EXPECT_EQ(consoleText(), "Caravan is on-road now.") << "a yellow box is road whatever its label";
}

TEST_F(EditorRules, ATownOpensTheUnicornStableWithoutTownMusic) {
    enterEditor();
    // The spot of the map's elf_t1 box.
    placeCaravan(600, 300);
    tick();
    tapContinue();  // "Elven Town."
    EXPECT_EQ(scene(), "unicornStableGeneral");
    EXPECT_TRUE(store().get("enteredElvenTown1").isTrue());
    // Entering the town stores the whole map, one table entry for each of its eight boxes.
    EXPECT_EQ(store().get("tblBoxesData").list()->size(), fileBoxes().size());
    EXPECT_NE(eng().audio.music(), std::optional<std::string>("audio/town.mp3"));
}

TEST_F(EditorRules, TheMainHeroineStartsAtHalfHealth) {
    enterEditor();
    EXPECT_EQ(quill::heroineHP(heroine(1)), 50);
    EXPECT_EQ(heroine(1)->at("maxHP").number(), 100);
    for (int i = 2; i <= quill::partySize; ++i) EXPECT_EQ(quill::heroineHP(heroine(i)), 100) << i;
}

TEST_F(EditorRules, EveryEntryStartsAtTheStartPointWithTheOpeningMessage) {
    // These values would place a journey under way at (900, 800) without an opening; the editor
    // has to ignore them.
    store().set("justStartedGame", true);  // a journey already under way
    store().set("justStartedGame2", true);
    store().set("caravan", engine::makeRecord({{"x", 900}, {"y", 800}, {"rotation", 0}}));
    // Leaves the opening message up so that it can be read.
    enterEditor("English", false);
    waitForPrint();
    EXPECT_TRUE(continueVisible());
    EXPECT_EQ(consoleText().rfind("Stear the caravan carefully,", 0), 0u) << consoleText();
    EXPECT_FLOAT_EQ(editor().caravan.x(), 1500);
    EXPECT_FLOAT_EQ(editor().caravan.y(), 850);
}

TEST_F(EditorRules, TheCliffHasItsOwnSpanishTextAndTheGameOverKeepsTheMusic) {
    enterEditor("Spanish");
    // Without music at entry, finding the same music at the end would prove nothing.
    ASSERT_TRUE(musicBefore.has_value());
    placeCaravan(1200, 300);
    tick();
    waitForPrint();
    EXPECT_EQ(consoleText(), "te has caido de un acantilado y has muero.|||        GAME OVER");
    tapContinue();
    frames(1);
    EXPECT_TRUE(ctx().gameover);
    EXPECT_EQ(scene(), "GameOver");
    EXPECT_EQ(eng().audio.music(), musicBefore);
}

TEST_F(EditorRules, TheHuntIsNeverRefusedAndStoresOnlyTheCaravanAndUnicorns) {
    enterEditor();
    editor().travel.spendArrival();  // would refuse the journey's hunt
    // Gives the day count a value worth storing, so that the missing daysPassed below means it was
    // left out.
    editor().travel.setDays(3);
    tapAt(openX, openY);  // nothing selected: the unsaved map is not stored either
    quill::goHuntingThornhop(editor());
    frames(2);
    EXPECT_EQ(eng().scenes.find(quill::sceneNames::levelEditor), nullptr) << "the editor is removed";
    EXPECT_EQ(number("numberOfPowerUps"), 5);
    EXPECT_TRUE(store().get("wentHunting").isTrue());
    EXPECT_DOUBLE_EQ(store().get("caravan").field("x").number(), 1500);
    EXPECT_TRUE(store().get("unicorns").isList());
    // Absent, not merely zero or empty: leaving for the hunt must not create these keys.
    for (const char* key : {"daysPassed", "arc.x", "tblBoxesData"}) EXPECT_TRUE(store().get(key).isAbsent()) << key;
}

}  // namespace
}  // namespace editortest
