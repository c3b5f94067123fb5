// A reader who double-taps Continue at the end of a step: the first tap starts
// the next step, whose leading line breaks write nothing; the second, a frame or
// a few character periods later, may hurry that step but never skip it.
#include <string>
#include <tuple>

#include "story_fixture.h"

namespace storytest {
namespace {

struct StepCase {
    const char* language;
    const char* scene;
    const char* nextRoutine;  // the step the first tap starts
    const char* nextText;     // a part of it, once printed
};

class StoryDoubleTap : public StoryTest, public ::testing::WithParamInterface<std::tuple<StepCase, double>> {};

TEST_P(StoryDoubleTap, NeverSkipsTheNextStep) {
    const auto& [c, gapMs] = GetParam();
    store().set("MCname", "Mina");
    store().set("adventurer1", "Rosa");
    enter(c.language, c.scene);
    finishStep();  // the first step printed whole
    tapContinue();
    waitMs(gapMs);
    tapContinue();
    EXPECT_EQ(routine(), c.nextRoutine);
    for (int i = 0; i < 3600 && console().charTimerRunning(); ++i) frames(1);
    EXPECT_EQ(routine(), c.nextRoutine);
    EXPECT_NE(joinedRows().find(c.nextText), std::string::npos) << screenText();
}

INSTANTIATE_TEST_SUITE_P(
    StoryDoubleTapTable, StoryDoubleTap,
    ::testing::Combine(
        ::testing::Values(
            StepCase{"English", "fiveHeroinesConversation", "adventurer1saysEN", "Rosa said: \"We will need to go"},
            StepCase{"Japanese", "fiveHeroinesConversation", "adventurer1saysJP", "Ｒｏｓａ「馬車を引くユニコーンを"},
            StepCase{"Spanish", "fiveHeroinesConversation", "adventurer1saysES", "Rosa dijo: \"Tendremos que ir al"}),
        ::testing::Values(17.0, 50.0, 100.0, 150.0, 250.0)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).language) + "_" + std::to_string(int(std::get<1>(info.param))) +
               "ms";
    });

}  // namespace
}  // namespace storytest
