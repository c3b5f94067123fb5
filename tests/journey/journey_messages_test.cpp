// The journey's controls over its messages: a message owns the console until its
// Continue runs its follow-up, whatever control is tapped meanwhile; and a fast
// message's mark ends with it, so no later message inherits it.
#include <functional>
#include <tuple>

#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

class MessagesTest : public JourneyTest {
public:
    using JourneyTest::tapText;  // the cases' tables name it
    void answerQuestion(const std::string& answer) {
        if (findText(answer)) tapText(answer);
    }
    using JourneyTest::questionOnScreen;
    // Taps Continue once the text has begun, then again once it has ended, as a
    // reader who hurries it does.
    void hurryAndContinue() {
        for (int i = 0; i < 120 && !app.console().printing(); ++i) frames(1);
        ASSERT_TRUE(continueVisible()) << "no Continue on " << scene();
        press(*store().get("lblContinue").object().get());
        frames(1);
        tapContinue();
    }
    using JourneyTest::tickOn;
    using JourneyTest::reachAndContinue;
    using JourneyTest::goblinAttack;
    void tapStatus() {
        press(*journey().controls.status);
        frames(1);
    }

    using JourneyTest::ctx;
    using JourneyTest::force;
    using JourneyTest::frames;
    using JourneyTest::journey;
    using JourneyTest::placeCaravan;
    using JourneyTest::scene;
    using JourneyTest::store;
    using JourneyTest::tapContinue;
    using JourneyTest::waitMs;
};

// A message of the journey with a follow-up: the box that brings it up (none for
// the opening message), its text, and what its follow-up must have done.
struct MessageCase {
    const char* name;
    double x, y;
    const char* text;
    std::function<void(MessagesTest&)> expectFollowUp;
};

struct ControlCase {
    const char* name;
    std::function<void(MessagesTest&)> tap;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

void expectScene(MessagesTest& t, const std::string& name) {
    t.frames(2);
    EXPECT_EQ(t.scene(), name);
}

const MessageCase messageCases[] = {
    {"Opening", 0, 0, nullptr,
     [](MessagesTest& t) {
         EXPECT_TRUE(t.store().get("gameStarted").isTrue());
         EXPECT_FALSE(t.ctx().gamePaused());
         // Later placements resume the game by themselves: no "[Unpause]" needed.
         t.journey().placeCaravan(1500, 900, 0);
         t.frames(2);
         EXPECT_FALSE(t.ctx().gamePaused());
     }},
    {"ElvenTown", 400, 300, "Elven Town.", [](MessagesTest& t) { expectScene(t, "shopMenu"); }},
    {"MainEnding", 500, 600, "Reached main game ending!",
     [](MessagesTest& t) {
         expectScene(t, "showLandmark");
         EXPECT_EQ(t.store().get("backgroundImage").text(), "backgrounds/crown-of-eternity.png");
     }},
    {"Landmark", 400, 600, "Landmark Reached!",
     [](MessagesTest& t) {
         expectScene(t, "showLandmark");
         EXPECT_EQ(t.store().get("backgroundImage").text(), "backgrounds/Maelstrom-Peak.png");
     }},
    {"Cliff", 800, 300, "Your caravan fell from a cliff and you died.|||        GAME OVER",
     [](MessagesTest& t) { expectScene(t, "GameOver"); }},
};

const ControlCase controlCases[] = {
    {"Status", [](MessagesTest& t) { t.tapStatus(); }},
    {"Save", [](MessagesTest& t) { t.tapText("Save"); }},
    {"Load", [](MessagesTest& t) { t.tapText("Load"); }},
    {"Quit", [](MessagesTest& t) { t.tapText("Quit"); }},
    {"PauseToggle", [](MessagesTest& t) { t.tapText("[Unpause]"); }},
};

class ControlOverMessage
    : public MessagesTest,
      public ::testing::WithParamInterface<std::tuple<MessageCase, ControlCase, bool /* while printing */>> {};

TEST_P(ControlOverMessage, NeitherDropsTheFollowUpNorMixesTexts) {
    const auto& [message, control, whilePrinting] = GetParam();
    const bool opening = message.text == nullptr;
    enterJourney("normal", "English", /*closeOpening=*/!opening);
    if (!opening) tickOn(message.x, message.y);
    if (whilePrinting) waitMs(opening ? 3000 : 300);
    else waitForPrint();
    ASSERT_FALSE(consoleText().empty());

    control.tap(*this);
    EXPECT_FALSE(questionOnScreen());
    answerQuestion("✘");  // a player who asked by mistake says no
    EXPECT_TRUE(ctx().gamePaused());
    ASSERT_TRUE(continueVisible());
    waitForPrint();
    const std::string shown = consoleText();
    if (opening) EXPECT_NE(shown.find("Tundra\" freezes over..."), std::string::npos) << shown;
    else EXPECT_EQ(shown, message.text);
    EXPECT_EQ(shown.find("#unicorns"), std::string::npos) << shown;  // no status report mixed in

    tapContinue();
    message.expectFollowUp(*this);
}

INSTANTIATE_TEST_SUITE_P(JourneyMessageControlTable, ControlOverMessage,
                         ::testing::Combine(::testing::ValuesIn(messageCases), ::testing::ValuesIn(controlCases),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                    (std::get<2>(info.param) ? "_WhilePrinting" : "_Waiting");
                         });

// The resting menu's actions put their own messages on the console or leave for
// the hunt. A menu left on screen under a message (a random event's, or a town's
// at pace 0) does nothing until the message is answered.
TEST_F(MessagesTest, RestingActionsWaitForTheMessageOnScreen) {
    enterJourney();
    slower();  // pace 0: the resting menu
    ASSERT_NE(findText("Camping"), nullptr);
    tickOn(400, 300);
    waitForPrint();
    for (int i = 0; i < 6; ++i) {
        journey().showRestingMenu();
        const float x = 235 + 250 * float(i), y = 700;
        eng().input.touch({engine::TouchPhase::began, x, y, x, y});
        eng().input.touch({engine::TouchPhase::ended, x, y, x, y});
        frames(2);
        EXPECT_EQ(consoleText(), "Elven Town.") << "button " << i;
        EXPECT_EQ(scene(), "mainGameScreen") << "button " << i;
    }
    tapContinue();
    expectScene(*this, "shopMenu");
}

// A fast message whose question is declined (unPauseGame hides the console) must
// not leave its mark for the next slow-printed text, wherever that text is.
struct FastCase {
    const char* name;
    std::function<void(MessagesTest&)> show;
};

struct NextCase {
    const char* name;
    std::function<void(MessagesTest&)> bringUpAndAnswer;
};

void PrintTo(const FastCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

const FastCase fastCases[] = {
    {"Status", [](MessagesTest& t) { t.tapStatus(); }},
    {"SaveSuccessful",
     [](MessagesTest& t) {
         t.tapText("Save");
         t.tapText("✔");
     }},
    {"LoadSuccessful",
     [](MessagesTest& t) {
         t.tapText("Save");
         t.tapText("✔");
         t.tapContinue();
         t.tapText("Load");
         t.tapText("✔");
     }},
};

const NextCase nextCases[] = {
    {"ElvenTownEntered", [](MessagesTest& t) { t.reachAndContinue(400, 300, "shopMenu"); }},
    {"CliffGameOver", [](MessagesTest& t) { t.reachAndContinue(800, 300, "GameOver"); }},
    {"GoblinAttackToldAndLeft",
     [](MessagesTest& t) {
         t.goblinAttack();
         ASSERT_EQ(t.scene(), "showLandmark");
         t.hurryAndContinue();
         t.frames(2);
         EXPECT_NE(t.scene(), "showLandmark");  // back to the journey, or on to the game over
     }},
};

class StaleFastMark : public MessagesTest,
                      public ::testing::WithParamInterface<std::tuple<FastCase, const char*, NextCase>> {};

TEST_P(StaleFastMark, NoLaterTextInheritsIt) {
    const auto& [fast, declined, next] = GetParam();
    enterJourney();
    fast.show(*this);
    ASSERT_TRUE(continueVisible());
    tapText(declined);
    tapText("✘");
    EXPECT_FALSE(continueVisible());
    EXPECT_FALSE(ctx().gamePaused());
    next.bringUpAndAnswer(*this);
}

INSTANTIATE_TEST_SUITE_P(JourneyStaleFastMarkTable, StaleFastMark,
                         ::testing::Combine(::testing::ValuesIn(fastCases), ::testing::Values("Save", "Load"),
                                            ::testing::ValuesIn(nextCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Decline" + std::get<1>(info.param) +
                                    "_" + std::get<2>(info.param).name;
                         });

}  // namespace
}  // namespace journeytest
