/*
 * Starts the game and checks the state it leaves behind: the scene on show, the values in the
 * store and the random draws. The first two tests go through the shared game fixture, while the
 * seed test builds two bare engines on fake backends and calls the start-up directly. Values meant
 * to survive the start must be stored before it runs.
 */
#include "app/game_fixture.h"
#include "app/start_up.h"
#include "engine/fake_graphics.h"

namespace {

using gametest::GameTest;

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, OpensTheTitleAndStoresTheDefaults) {
    store().set("HPpotions", 3);  // the potions keep a value they already have
    start(42);
    EXPECT_EQ(scene(), "title");
    // HPpotions is expected at the 3 stored before the start, while the other rows hold the values
    // the start itself must write.
    struct Case {
        const char* key;
        engine::Value value;
    } cases[] = {{"language", "Japanese"}, {"MCname", "Iris"},      {"gold", 4000},
                 {"adventurer1", "Rose"},  {"adventurer2", "Lily"}, {"adventurer3", "Lilac"},
                 {"adventurer4", "Viera"}, {"HPpotions", 3},        {"MPpotions", 0},
                 {"NumberOfUnicorns", 20}, {"KGofFood", 0},         {"speed", 1}};
    for (auto& c : cases) EXPECT_TRUE(store().get(c.key) == c.value) << c.key;
}

TEST_F(StartUpTest, RecyclesScenesOnChange) {
    start(1);
    // This wait must be long enough for the title to give way to the menu by itself; the assertion
    // below stops the test if it has not.
    waitMs(5600);
    ASSERT_EQ(scene(), "menu");
    // The title must still be found by name after the change, but without a view.
    EXPECT_EQ(eng().scenes.find("title")->hasView(), false);
}

TEST(StartUpSeedTest, TheSameSecondGivesTheSameDraws) {
    enginetest::FakeBackend backendA, backendB;
    engine::Engine a(backendA, engine::Paths("/r", "/d")), b(backendB, engine::Paths("/r", "/d"));
    a.log.setEcho(false);
    b.log.setEcho(false);
    // Both engines get the same seed, and the loop draws from them in step, so a single extra draw
    // in one would shift all its later numbers.
    quill::startUp(a, 1767139200u);
    quill::startUp(b, 1767139200u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.random.random(1, 1000), b.random.random(1, 1000));
}

}  // namespace
