// The journey's pure rules: headings, moves, box contact, robbery rounding, the
// terrain table, stamina and the status report's text.
#include <gtest/gtest.h>

#include <cmath>

#include "journey/box_contact.h"
#include "journey/caravan_motion.h"
#include "journey/journey_texts.h"
#include "journey/party.h"
#include "journey/robbery_rules.h"
#include "journey/stamina.h"
#include "journey/status_report.h"
#include "journey/terrain_scan.h"

namespace {

using namespace quill;

// Calls the journey's rule functions directly, without building the game. Most tests run a small
// table of cases through one function and print the failing input. The stamina tests step a
// hand-made unicorn list frame by frame; each step changes the list and the count passed to it, so
// the same two objects must be used throughout a run. The text tests fill a store, build the party
// from it and compare whole messages in each language.
TEST(JourneyRules, HeadingIsTheArcsXAndTreatedPeriodically) {
    struct Case {
        double arcX, dx, dy;
    };
    // Arc 0 points to smaller y, 90 to larger x and 180 to larger y; 450 and 90 give the same
    // direction. At 45 both parts are the square root of one half.
    for (const Case& c : {Case{90, 1, 0}, Case{450, 1, 0}, Case{180, 0, 1}, Case{0, 0, -1}, Case{360, 0, -1},
                          Case{720, 0, -1}, Case{-90, -1, 0}, Case{45, std::sqrt(0.5), -std::sqrt(0.5)}}) {
        // Two units from 10, 20: arc 90 ends at 12, 20 and arc 180 at 10, 22.
        const CaravanPose p = moveAlongHeading({10, 20, headingFromArc(c.arcX)}, 2);
        EXPECT_NEAR(p.x, 10 + 2 * c.dx, 1e-9) << c.arcX;
        EXPECT_NEAR(p.y, 20 + 2 * c.dy, 1e-9) << c.arcX;
        // The rotation is kept as given, not reduced to one turn: 450 stays 450.
        EXPECT_EQ(p.rotation, c.arcX);
    }
    const CaravanPose still = moveAlongHeading({10, 20, 90}, 0);
    EXPECT_EQ(still.x, 10);
    EXPECT_EQ(still.y, 20);
}

TEST(JourneyRules, ContactIsStrictAt21UnitsOnEitherAxis) {
    struct Case {
        double dx, dy;
        bool touches;
    };
    // Contact needs both distances below 21: 20.9 and 20.9 touch, but 20.9 and 21 do not, because
    // one axis at the limit is enough to miss.
    for (const Case& c : {Case{21, 0, false}, Case{0, 21, false}, Case{-21, 0, false}, Case{0, -21, false},
                          Case{20.9, 20.9, true}, Case{-20.9, -20.9, true}, Case{20.9, 21, false}, Case{0, 0, true},
                          Case{21, 21, false}})
        EXPECT_EQ(caravanTouchesBox(500 + c.dx, 300 + c.dy, 500, 300, 32), c.touches) << c.dx << "," << c.dy;
}

TEST(JourneyRules, RectanglesThatOnlyShareAnEdgeDoNotOverlap) {
    // Squares of side 10 with centres 10 apart meet at x = 5 and share no area; at 9.9 apart they
    // overlap by 0.1.
    EXPECT_FALSE(rectsOverlap(centredRect(0, 0, 10, 10), centredRect(10, 0, 10, 10)));
    EXPECT_TRUE(rectsOverlap(centredRect(0, 0, 10, 10), centredRect(9.9, 0, 10, 10)));
    EXPECT_FALSE(rectsOverlap(centredRect(0, 0, 10, 10), centredRect(0, -10, 10, 10)));
}

TEST(JourneyRules, RobberyTakesUpToAQuarterRoundedHalfUpAndAtLeastOne) {
    struct Case {
        double n;
        int most;
    };
    // A quarter, with halves going up: 5 gives 1.25 and so 1, 6 gives 1.5 and so 2, 10 gives 2.5
    // and so 3. Rounding halves to even would make that last one 2. One item gives 0.25, which is
    // raised to 1. 8589934590 gives 2147483647.5, which would round past the largest int and is
    // held there.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{10, 3}, Case{14, 4},
                          Case{3000, 750}, Case{25, 6},
                          // Past the range of a draw the most is the draw's largest value.
                          Case{8589934590.0, 2147483647}, Case{8589934598.0, 2147483647},
                          Case{9007199254740992.0, 2147483647}, Case{1e308, 2147483647}})
        EXPECT_EQ(robberyCeiling(c.n), c.most) << c.n;
}

TEST(JourneyRules, NumbersAreWrittenOutInFullDecimals) {
    struct Case {
        double n;
        const char* text;
    };
    // Negative zero loses its sign, and neither large nor small values switch to an exponent: 1e20
    // has 21 digits and 1e-7 is 0.0000001.
    for (const Case& c : {Case{0, "0"}, Case{-0.0, "0"}, Case{1, "1"}, Case{1.5, "1.5"}, Case{-2.25, "-2.25"},
                          Case{87.9, "87.9"}, Case{100.1, "100.1"}, Case{1e15, "1000000000000000"},
                          Case{9007199254740992.0, "9007199254740992"}, Case{1e20, "100000000000000000000"},
                          Case{-1e16, "-10000000000000000"}, Case{0.0001, "0.0001"}, Case{1e-7, "0.0000001"},
                          Case{1234567.125, "1234567.125"}})
        EXPECT_EQ(formatNumber(c.n), c.text) << c.text;

    engine::Store store;
    store.set("characters", buildParty(store));
    store.set("gold", 1e15);
    // The report must use the same number format. The empty unicorn list is allowed too.
    EXPECT_NE(statusText(store, 0, engine::List{}, "English").find("Gold:1000000000000000 grams."), std::string::npos);
}

TEST(JourneyRules, RobberyMessagesInTheThreeLanguages) {
    // The order of the kinds is gold, HP potions, MP potions, food; the indexes below depend on
    // it.
    const auto& kinds = robberyKinds();
    EXPECT_EQ(robberyMessage(kinds[0], 12, "English"), "You have been robbed of 12 grams gold!");
    EXPECT_EQ(robberyMessage(kinds[1], 1, "Japanese"), "1個のHPポーションが盗まれた！");
    EXPECT_EQ(robberyMessage(kinds[2], 2, "Spanish"), "Te han robado 2 pociones de MP!");
    EXPECT_EQ(robberyMessage(kinds[3], 3, "English"), "You have been robbed of 3 KG of food!");
    // Compares the characters; plain equality on two C strings would compare pointers.
    EXPECT_STREQ(kinds[3].key, "KGofFood");
}

TEST(JourneyRules, TerrainRulesByColourAndLabel) {
    using R = TerrainRule;
    struct Case {
        const char *color, *label;
        R rule;
    };
    // Red and yellow are road and green is cliff in these rows whatever the label says, so a red
    // elf_t1 is no town. On white and blue the label decides, and one that does not belong to the
    // colour gives none: blue elf_t1 is neither river nor town.
    for (const Case& c : {Case{"colorWhite", "elf_t1", R::elvenTown1}, Case{"colorWhite", "unset", R::none},
                          Case{"colorWhite", "northern_tundra", R::northernTundra},
                          Case{"colorRed", "elf_t1", R::road}, Case{"colorYellow", "unset", R::road},
                          Case{"colorGreen", "mist_end", R::cliff}, Case{"colorBlue", "river2", R::river2},
                          Case{"colorBlue", "unset", R::none}, Case{"colorBlue", "elf_t1", R::none},
                          Case{"colorWhite", "treasure1", R::treasure}, Case{"colorPink", "sea", R::none}})
        EXPECT_EQ(terrainRuleFor(c.color, c.label), c.rule) << c.color << " " << c.label;
}

// Frames of 1/60 s until the first unicorn dies.
double secondsUntilDeath(int count, double pace) {
    engine::ListPtr list = buildUnicornList(count);
    // Passed by reference: the step lowers it when unicorns die.
    double n = count;
    for (int frame = 1; frame < 100000; ++frame)
        if (stepUnicornStamina(*list, pace, n, 1.0 / 60) > 0) return frame / 60.0;
    // No death within 99999 frames, about 1667 seconds; -1 then fails the caller's comparison.
    return -1;
}

TEST(JourneyRules, TheTeamLastsTenTimesItsSizeOverThePace) {
    // Ten times the size divided by the pace: 10 * 20 / 1 = 200 seconds, and at pace 2 it is 100.
    // The tolerance of 0.05 is three frames.
    EXPECT_NEAR(secondsUntilDeath(20, 1), 200, 0.05);
    EXPECT_NEAR(secondsUntilDeath(5, 1), 50, 0.05);
    EXPECT_NEAR(secondsUntilDeath(20, 2), 100, 0.05);
}

TEST(JourneyRules, AllUnicornsDieInTheSameFrameAndLowerTheCount) {
    engine::ListPtr list = buildUnicornList(5);
    double n = 5;
    int deaths = 0;
    // Five unicorns at pace 1 last 50 seconds, which is 3000 frames; the extra frame allows for
    // rounding in the sums.
    for (int frame = 0; frame < 3001 && deaths == 0; ++frame) deaths = stepUnicornStamina(*list, 1, n, 1.0 / 60);
    // The loop stops at the first frame with a death, so a count of five means they died together.
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(n, 0);
    for (const engine::Value& u : *list) {
        // The dead stay in the list, marked as not alive and with hp at exactly 0.
        EXPECT_FALSE(u.field("alive").isTrue());
        EXPECT_EQ(u.field("hp").number(), 0);
    }
}

TEST(JourneyRules, RestingGainsATenthPerFrameUpToALittleOverAHundred) {
    engine::ListPtr list = buildUnicornList(2);
    (*(*list)[0].record())["hp"] = 50.0;
    double n = 2;
    for (int frame = 0; frame < 60; ++frame) stepUnicornStamina(*list, 0, n, 1.0 / 60);
    // Pace 0 means rest: 60 frames of 0.1 add 6 to the 50.
    EXPECT_NEAR((*list)[0].field("hp").number(), 56, 1e-9);
    for (int frame = 0; frame < 2000; ++frame) stepUnicornStamina(*list, 0, n, 1.0 / 60);
    // The gain is still given at 100, so hp settles one step above it.
    EXPECT_NEAR((*list)[0].field("hp").number(), 100.1, 1e-6);
    (*(*list)[1].record())["hp"] = 100.05;
    // Already above 100: it gains nothing and is not pulled back either.
    stepUnicornStamina(*list, 0, n, 1.0 / 60);
    EXPECT_DOUBLE_EQ((*list)[1].field("hp").number(), 100.05);
}

TEST(JourneyRules, StatusReportInEachLanguage) {
    engine::Store store;
    // The names go in before the party is built, since the party takes them from the store.
    for (auto [key, name] : {std::pair{"MCname", "Iris"}, {"adventurer1", "Rose"}, {"adventurer2", "Lily"},
                             {"adventurer3", "Lilac"}, {"adventurer4", "Viera"}})
        store.set(key, name);
    store.set("characters", buildParty(store));
    // Heroines count from 1 and the first is MCname, so heroine 3 is adventurer2, Lily.
    engine::RecordPtr lily = heroine(store, 3);
    (*lily)["isCursed"] = true;
    (*lily)["HP"] = 95;
    (*lily)["MP"] = 50;
    (*heroine(store, 5))["isAlive"] = false;
    store.set("NumberOfUnicorns", 20);
    store.set("gold", 3000);
    store.set("HPpotions", 5);
    store.set("MPpotions", 4);
    store.set("KGofFood", 22);
    engine::ListPtr unicorns = buildUnicornList(2);
    (*(*unicorns)[1].record())["hp"] = 87.9;
    // The carets separate lines. The unicorn count of 20 comes from the store, not from the list
    // of two, and the 87.9 hp is cut to 87, not rounded.
    const std::string english =
        "#unicorns:20 speed:1.5 unicorn HP:87^"
        "Iris HP:100 MP:100^Rose HP:100 MP:100^Lily is cursed. HP:95 MP:50^Lilac HP:100 MP:100^"
        "Viera is dead.^"
        "Gold:3000 grams.^HP potions:5MP potions:4^Food:22KG.";
    const std::pair<const char*, std::string> cases[] = {
        {"English", english},
        {"Japanese",
         "ユニコーンの数は20 速さは1.5 ユニコーンのHP:87^"
         "Iris HP:100 MP:100^Rose HP:100 MP:100^Lilyが呪われてる。 HP:95 MP:50^Lilac HP:100 MP:100^"
         "Vieraが死んだ。^"
         "金：3000グラム。^HPポーション：5MPポーション：4^食料：22KG."},
        {"Spanish",
         "# de unicornios:20 velocidad:1.5 HP de los unicornios:87^"
         "Iris HP:100 MP:100^Rose HP:100 MP:100^Lily esta maldecida. HP:95 MP:50^Lilac HP:100 MP:100^"
         "Viera ha muerto.^"
         "oro:3000 gramos.^pociones de HP:5pociones de MP:4^Comida:22KG."},
        {"French", english},  // any other value reads as English
    };
    for (const auto& [language, text] : cases) EXPECT_EQ(statusText(store, 1.5, *unicorns, language), text) << language;
}

}  // namespace
