// The journey's questions (Save, Load, Quit) end with the journey's hand-over,
// and with the next message that waits for the reader. A question can be open
// while the game runs: two asked over a fast message with the upper one
// declined, the fast message's Continue tapped beside the box, or the pause
// toggle tapped beside it. Whatever then hands the journey over - a landmark, a
// town, an ending, the cliff, the hunt, a confirmed Quit - takes the open
// question with it: left over the next scene, its answers belonged to a journey
// that was gone and did nothing, and its box hid the middle of that scene. And
// an arrival's message closes it as it starts: answered then, "✘" hid the
// message and "✔" put "Save succesful!" over it, and the arrival never came.
#include <functional>
#include <tuple>

#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

class QuestionsTest : public JourneyTest {
public:
    using JourneyTest::tapText;  // the cases' tables name it
    using JourneyTest::tickOn;
    using JourneyTest::reachAndContinue;
    using JourneyTest::goblinAttack;
    using JourneyTest::questionOnScreen;

    using JourneyTest::ctx;
    using JourneyTest::findText;
    using JourneyTest::force;
    using JourneyTest::frames;
    using JourneyTest::journey;
    using JourneyTest::placeCaravan;
    using JourneyTest::press;
    using JourneyTest::quietTicks;
    using JourneyTest::store;
    using JourneyTest::scene;
    using JourneyTest::tapContinue;
    using JourneyTest::waitMs;
};

struct Step {
    const char* name;
    std::function<void(QuestionsTest&)> run;
};
void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }

// Ways to leave "Save Game?" open over a running journey.
const Step openQuestions[] = {
    {"SecondQuestionDeclined",
     [](QuestionsTest& t) {
         t.press(*t.journey().controls.status);
         t.frames(1);
         t.tapText("Save");
         t.tapText("Load");
         t.tapText("✘");  // the upper one, "Load Game?"
     }},
    {"FastMessageContinuedBesideIt",
     [](QuestionsTest& t) {
         t.press(*t.journey().controls.status);
         t.frames(1);
         t.tapText("Save");
         t.tapContinue();  // below the box, still reachable
     }},
    {"UnpausedBesideIt",
     [](QuestionsTest& t) {
         t.tapText("Save");
         t.tapText("[Unpause]");
     }},
};

// Hand-overs, each with the scene it must reach.
const Step handOvers[] = {
    {"GoblinAttack",
     [](QuestionsTest& t) {
         t.goblinAttack();
         EXPECT_EQ(t.scene(), "showLandmark");
     }},
    {"ElvenTown", [](QuestionsTest& t) { t.reachAndContinue(400, 300, "shopMenu"); }},
    {"MainEnding", [](QuestionsTest& t) { t.reachAndContinue(500, 600, "showLandmark"); }},
    {"Cliff", [](QuestionsTest& t) { t.reachAndContinue(800, 300, "GameOver"); }},
    {"Hunt",
     [](QuestionsTest& t) {
         ASSERT_EQ(t.journey().pace(), 0);
         // The resting menu, as "✘" brings it back at pace 0 and the next day does
         // after a fast message's Continue.
         if (!t.findText("Hunt")) t.journey().showRestingMenu();
         t.tapText("Hunt");
         t.frames(2);
         EXPECT_EQ(t.scene(), "thornhop");
     }},
    {"QuitConfirmedOverIt",
     [](QuestionsTest& t) {
         t.tapText("Quit");
         t.tapText("✔");
         t.frames(2);
         EXPECT_EQ(t.scene(), "GameOver");
     }},
};

class QuestionAtHandOver : public QuestionsTest, public ::testing::WithParamInterface<std::tuple<Step, Step>> {};

TEST_P(QuestionAtHandOver, ClosesWithIt) {
    const auto& [open, handOver] = GetParam();
    enterJourney();
    open.run(*this);
    ASSERT_TRUE(findText("Save Game?"));
    ASSERT_FALSE(ctx().gamePaused());

    handOver.run(*this);
    EXPECT_FALSE(questionOnScreen()) << "a question of the journey left over " << scene();
    EXPECT_FALSE(findText("Save Game?"));
    EXPECT_FALSE(findText("Load Game?"));
}

INSTANTIATE_TEST_SUITE_P(JourneyQuestionHandOverTable, QuestionAtHandOver,
                         ::testing::Combine(::testing::ValuesIn(openQuestions), ::testing::ValuesIn(handOvers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Arrivals told by a message while the game runs under the question, each with
// the scene the message's Continue must lead to.
struct Arrival {
    const char* name;
    std::function<void(QuestionsTest&)> reach;
    const char* scene;
};
void PrintTo(const Arrival& a, std::ostream* os) { *os << a.name; }

const Arrival arrivals[] = {
    {"Landmark", [](QuestionsTest& t) { t.tickOn(400, 600); }, "showLandmark"},
    {"MainEnding", [](QuestionsTest& t) { t.tickOn(500, 600); }, "showLandmark"},
    {"AlternateEnding", [](QuestionsTest& t) { t.tickOn(800, 600); }, "showLandmark"},
    {"ElvenTown", [](QuestionsTest& t) { t.tickOn(400, 300); }, "shopMenu"},
    {"Cliff", [](QuestionsTest& t) { t.tickOn(800, 300); }, "GameOver"},
    {"Sea", [](QuestionsTest& t) { t.tickOn(1100, 300); }, "GameOver"},
    {"Starvation",
     [](QuestionsTest& t) {
         t.store().set("KGofFood", 4);
         t.quietTicks(60);  // the first day's end
     },
     "GameOver"},
};

class QuestionAtArrival : public QuestionsTest, public ::testing::WithParamInterface<std::tuple<Step, Arrival>> {};

TEST_P(QuestionAtArrival, TheMessageClosesItAndLeadsToThePlace) {
    const auto& [open, arrival] = GetParam();
    enterJourney();
    open.run(*this);
    ASSERT_TRUE(findText("Save Game?"));
    ASSERT_FALSE(ctx().gamePaused());

    arrival.reach(*this);
    ASSERT_TRUE(continueVisible()) << "no message for " << arrival.name;
    EXPECT_FALSE(questionOnScreen()) << "a question left open over the message";
    EXPECT_TRUE(ctx().gamePaused());
    EXPECT_FALSE(journey().travel.arrivalHandled()) << "spent before the visit";
    waitForPrint();
    const std::string told = consoleText();
    waitMs(5000);
    EXPECT_EQ(consoleText(), told) << "the message was replaced while it waited";

    tapContinue();
    frames(2);
    EXPECT_EQ(scene(), arrival.scene);
}

INSTANTIATE_TEST_SUITE_P(JourneyQuestionArrivalTable, QuestionAtArrival,
                         ::testing::Combine(::testing::ValuesIn(openQuestions), ::testing::ValuesIn(arrivals)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace journeytest
