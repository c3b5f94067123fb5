// A control of the journey either acts or shows that it cannot. While a message
// prints or waits for its Continue, the status button, "Save", "Load", "Quit" and
// the pause toggle do nothing, so they are drawn at half opacity and the resting
// menu is held off the screen; all are back the moment the message is answered.
// Over a fast message or an open question they act, and look it. Read through the
// driver's `objects`, as a player's eye (or a driving program) sees the screen.
#include <functional>
#include <tuple>

#include "driver/driver_session.h"
#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

using nlohmann::json;

struct Control {
    const char* field;
    const char* value;
};

class ControlLookTest : public JourneyTest {
public:
    using JourneyTest::force;
    using JourneyTest::tickOn;
    using JourneyTest::waitMs;

    json drive(const std::string& commands) { return drivertest::drive(app, commands).back(); }

    // The five controls a message makes inert, the pause toggle under its present text.
    std::vector<Control> controls() {
        pauseText = ctx().gamePaused() ? "[Unpause]" : "[Pause]";
        return {{"text", "Save"},
                {"text", "Load"},
                {"text", "Quit"},
                {"text", pauseText.c_str()},
                {"image", "img/statusButton.png"}};
    }
    void expectControlsAt(const json& objects, double alpha, const std::string& when) {
        for (const Control& c : controls()) {
            const std::optional<json> o = drivertest::topmostWith(objects, c.field, c.value);
            ASSERT_TRUE(o) << c.value << " not drawn " << when;
            EXPECT_EQ((*o)["alpha"], alpha) << c.value << " " << when;
            EXPECT_EQ((*o)["tappable"], true) << c.value << " " << when;  // it still takes the tap, doing nothing
        }
    }
    bool drawn(const json& objects, const std::string& text) {
        return drivertest::topmostWith(objects, "text", text).has_value();
    }

    std::string pauseText;
};

struct MessageCase {
    const char* name;
    std::function<void(ControlLookTest&)> bring;
    bool staysInJourney;  // its Continue leaves the journey shown
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

const MessageCase messages[] = {
    {"Opening", [](ControlLookTest&) {}, true},
    {"Curse",
     [](ControlLookTest& t) {
         t.force({10, 2});  // the curse event, on heroine 2
         t.waitMs(1000);
     },
     true},
    {"ElvenTown", [](ControlLookTest& t) { t.tickOn(400, 300); }, false},
    {"Landmark", [](ControlLookTest& t) { t.tickOn(400, 600); }, false},
    {"Cliff", [](ControlLookTest& t) { t.tickOn(800, 300); }, false},
};

class ControlsOverMessage : public ControlLookTest,
                            public ::testing::WithParamInterface<std::tuple<MessageCase, bool /* printing */>> {};

TEST_P(ControlsOverMessage, AreDrawnUnavailableUntilItIsAnswered) {
    const auto& [message, printing] = GetParam();
    const bool opening = std::string(message.name) == "Opening";
    enterJourney("normal", "English", /*closeOpening=*/!opening);
    expectControlsAt(drive("objects"), opening ? 0.5 : 1, "before the message");
    message.bring(*this);
    if (printing) waitMs(opening ? 3000 : 300);
    else waitForPrint();
    ASSERT_TRUE(continueVisible());
    ASSERT_EQ(app.console().printing(), printing);
    expectControlsAt(drive("objects"), 0.5, printing ? "while it prints" : "while it waits");
    if (!message.staysInJourney) return;

    waitForPrint();
    // The same driver input that answers it, with no frame in between.
    const std::vector<json> answers = drivertest::drive(app, "tap [Continue...]\nobjects");
    ASSERT_EQ(answers.front()["ok"], true);
    expectControlsAt(answers.back(), 1, "once it is answered");
}

INSTANTIATE_TEST_SUITE_P(JourneyControlLookTable, ControlsOverMessage,
                         ::testing::Combine(::testing::ValuesIn(messages), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Printing" : "_Waiting");
                         });

TEST_F(ControlLookTest, AFastMessageOrAnOpenQuestionLeavesThemLive) {
    enterJourney();
    drive("tapimg img/statusButton.png");
    ASSERT_TRUE(continueVisible());
    expectControlsAt(drive("objects"), 1, "over the status report");
    drive("tap Save");
    ASSERT_TRUE(findText("Save Game?"));
    expectControlsAt(drive("objects"), 1, "with a question open");
    drive("tap [Unpause]");  // and they act
    EXPECT_FALSE(ctx().gamePaused());
}

// At pace 0 the resting menu is up; a message that comes then holds it off the
// screen (its buttons did nothing but hide it: Camping passed no night), and
// its Continue brings it back, working.
TEST_F(ControlLookTest, TheRestingMenuStepsAsideForAWaitingMessage) {
    enterJourney();
    tickOn(300, 300);  // on the road, where a camp passes a night
    drive("tapimg img/arrowDown.png");
    ASSERT_TRUE(drawn(drive("objects"), "Camping"));

    force({10, 2});
    waitMs(1000);
    waitForPrint();
    const json shown = drive("objects");
    EXPECT_FALSE(drawn(shown, "Camping"));
    EXPECT_FALSE(drivertest::topmostWith(shown, "image", "img/camping.png"));
    EXPECT_EQ(drive("tap Camping")["ok"], false);

    const std::vector<json> answers = drivertest::drive(app, "tap [Continue...]\nobjects");
    const std::optional<json> camping = drivertest::topmostWith(answers.back(), "text", "Camping");
    ASSERT_TRUE(camping) << "the menu did not come back";
    EXPECT_EQ((*camping)["alpha"], 1);
    drive("tap Camping");
    EXPECT_EQ(journey().travel.days(), 1);
}

// A menu that the faster button put away while a message held it stays away.
TEST_F(ControlLookTest, TheMenuPutAwayDuringAMessageStaysAway) {
    enterJourney();
    drive("tapimg img/arrowDown.png");
    force({10, 2});
    waitMs(1000);
    waitForPrint();
    drive("tapimg img/arrowUp.png");
    drive("tap [Continue...]");
    EXPECT_FALSE(drawn(drive("objects"), "Camping"));
}

}  // namespace
}  // namespace journeytest
