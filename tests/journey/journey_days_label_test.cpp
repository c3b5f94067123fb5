// The days label and "Save" share the top row: the label must end left of
// "Save", stay on screen and stay readable, in every language and at any count.
#include <tuple>

#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

class DaysLabel : public JourneyTest, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(DaysLabel, EndsLeftOfSaveAndStaysOnScreen) {
    const auto& [language, days] = GetParam();
    enterJourney("normal", language);
    journey().travel.setDays(days);
    journey().showDays();
    const quill::JourneyControls& c = journey().controls;
    const engine::Bounds label = c.daysLabel->contentBounds();
    const engine::Bounds save = c.saveLabel->contentBounds();
    EXPECT_LT(label.right, save.left);
    EXPECT_GE(label.left, 0);
    EXPECT_NEAR((label.top + label.bottom) / 2, 50, 1);  // on its row at the top of the screen
    EXPECT_GE(c.daysLabel->style().size, 20) << "no smaller than Save itself";
    EXPECT_EQ(c.daysLabel->text().rfind(std::to_string(days), 0), 0u) << c.daysLabel->text();
    // Save keeps its place and its size.
    EXPECT_FLOAT_EQ(c.saveLabel->x(), 300);
    EXPECT_FLOAT_EQ(c.saveLabel->style().size, 20);
}

INSTANTIATE_TEST_SUITE_P(DaysLabelTable, DaysLabel,
                         ::testing::Combine(::testing::Values("English", "Japanese", "Spanish"),
                                            ::testing::Values(0, 9, 10, 100, 999)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace journeytest
