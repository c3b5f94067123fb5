// The hunt's pure rules: contact, steps, the edge of the content area, the MP
// price, the life counter, the catch, the durations and the placing grid.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "hunt/hunt_rules.h"
#include "hunt/hunt_slots.h"

namespace {
using namespace quill;

// Each box is centre x, centre y, width, height. Two boxes touch when the distance between their
// centres is less than half the summed sizes on both axes. The 192 fireball and a 64 square have a
// limit of 96 + 32 = 128, so a square 96 across and 64 down touches it, and one exactly 128 across
// does not.
struct ContactCase {
    HuntBox a, b;
    bool touch;
};

TEST(HuntRules, BoxesTouchOnlyWhenTheyOverlapInBothDirections) {
    const ContactCase cases[] = {
        {{640, 640, 64, 64}, {640, 640, 64, 64}, true},   // same square
        {{640, 640, 64, 64}, {704, 640, 64, 64}, false},  // neighbours share an edge
        {{640, 640, 64, 64}, {640, 576, 64, 64}, false},
        {{640, 640, 64, 64}, {703, 640, 64, 64}, true},   // one unit into the square
        {{640, 640, 64, 64}, {703, 704, 64, 64}, false},  // overlaps across only
        {{640, 640, 64, 64}, {704, 704, 64, 64}, false},  // corners meet
        {{768, 640, 192, 192}, {864, 704, 64, 64}, true},  // a fireball reaches a square and a half
        {{768, 640, 192, 192}, {896, 640, 64, 64}, false},
    };
    for (const ContactCase& c : cases) {
        // Both orders are checked because contact must not depend on which box is passed first.
        EXPECT_EQ(boxesTouch(c.a, c.b), c.touch) << c.b.x << "," << c.b.y;
        EXPECT_EQ(boxesTouch(c.b, c.a), c.touch) << c.b.x << "," << c.b.y;
    }
    // The same strict limit applies to loose numbers: for two 10 by 10 boxes it is 10, so 9.5
    // apart on both axes touches and exactly 10 apart does not.
    EXPECT_TRUE(detectCollision(0, 0, 10, 10, 9.5f, 9.5f, 10, 10));
    EXPECT_FALSE(detectCollision(0, 0, 10, 10, 10, 0, 10, 10));
}

TEST(HuntRules, StepsAreOneSquareInTheNamedDirection) {
    struct {
        const char* direction;
        float dx, dy;
    } cases[] = {{"left", -64, 0}, {"right", 64, 0}, {"up", 0, -64}, {"down", 0, 64}};
    for (auto& c : cases) {
        // ASSERT rather than EXPECT, since the next lines dereference the optional and an empty
        // one must end the test first.
        ASSERT_TRUE(stepFor(c.direction).has_value()) << c.direction;
        EXPECT_EQ(stepFor(c.direction)->dx, c.dx) << c.direction;
        EXPECT_EQ(stepFor(c.direction)->dy, c.dy) << c.direction;
    }
    EXPECT_FALSE(stepFor("").has_value());
    // Direction names are matched with their case, so a capital letter gives no step at all.
    EXPECT_FALSE(stepFor("Left").has_value());
}

TEST(HuntRules, AStepMayNotReachPastTheContentArea) {
    const HuntBox corner{32, 32, 64, 64};  // square (0.5, 0.5): touching the top-left edges
    EXPECT_TRUE(reachesPastContent(corner, *stepFor("left")));
    EXPECT_TRUE(reachesPastContent(corner, *stepFor("up")));
    EXPECT_FALSE(reachesPastContent(corner, *stepFor("right")));
    // The centre of square 1 is 64, so its left edge at 32 would land on -32. From square 2 the
    // edge goes from 96 to 32 and stays inside, so this rule alone lets a box step onto square 1.
    EXPECT_TRUE(reachesPastContent({squareCentre(1), squareCentre(1), 64, 64}, *stepFor("left")));
    EXPECT_FALSE(reachesPastContent({squareCentre(2), squareCentre(2), 64, 64}, *stepFor("left")));
    EXPECT_FALSE(reachesPastContent({squareCentre(2), squareCentre(2), 64, 64}, *stepFor("up")));
    // The right edge is at 1724 and the bottom at 1024; one more step would carry them to 1788 and
    // 1088.
    const HuntBox far{1724 - 32, 1024 - 32, 64, 64};
    EXPECT_TRUE(reachesPastContent(far, *stepFor("right")));
    EXPECT_TRUE(reachesPastContent(far, *stepFor("down")));
}

TEST(HuntRules, ThePriceOfAHuntIsThirtyTwentyTenOrNothing) {
    // The price is the largest of 30, 20 and 10 that the MP covers, so paying never takes it below
    // zero: 29 pays 20 and keeps 9. Below 10 the hunt is free.
    const std::pair<double, double> cases[] = {{100, 30}, {30, 30}, {29, 20}, {25, 20}, {20, 20},
                                               {19, 10}, {10, 10}, {9, 0},   {0, 0},   {-5, 0}};
    for (auto [mp, price] : cases) EXPECT_EQ(huntPrice(mp), price) << mp;
}

TEST(HuntRules, TheEighteenthHitLosesTheHunt) {
    double life = fullLife;
    for (int hit = 1; hit <= 17; ++hit) {
        life = lifeAfterHit(life);
        EXPECT_FALSE(huntLost(life)) << hit;
    }
    // The seventeenth hit leaves 15, still above the losing mark. That mark is not zero: a life of
    // 11 is already lost, while 11.5 is not.
    EXPECT_EQ(life, 15);
    life = lifeAfterHit(life);
    EXPECT_TRUE(huntLost(life));
    EXPECT_TRUE(huntLost(11));
    EXPECT_FALSE(huntLost(11.5));
}

TEST(HuntRules, TheCatchIsSixKilogramsPerSlime) {
    // Only "Slime" entries count, so an empty list and a list of ghosts both bring nothing.
    EXPECT_EQ(catchKg({}), 0);
    EXPECT_EQ(catchKg({"Ghost", "Ghost"}), 0);
    EXPECT_EQ(catchKg({"Slime", "Ghost", "Slime"}), 12);
    EXPECT_EQ(catchKg(std::vector<std::string>(7, "Slime")), 42);
}

TEST(HuntRules, TheSpeedFactorMultipliesEveryDurationButTheFireballsFixedPart) {
    // Stored values 0 and 3 fall back to factor 1, so a stored zero cannot shrink the durations to
    // nothing.
    struct {
        double stored, factor;
    } factors[] = {{1, 1}, {2, 2}, {0, 1}, {3, 1}};
    for (auto f : factors) {
        EXPECT_EQ(huntSpeedFactor(f.stored), f.factor) << f.stored;
        const HuntDurations d = huntDurations(huntSpeedFactor(f.stored));
        EXPECT_EQ(d.step, 500 * f.factor);
        EXPECT_EQ(d.repeat, 600 * f.factor);
        EXPECT_EQ(d.creatureTick, 600 * f.factor);
        // Only the 15000 part scales: factor 2 gives 30500, not 31000.
        EXPECT_EQ(d.fireballFlight, 500 + 15000 * f.factor);
        EXPECT_EQ(d.freezeFade, 500 * f.factor);
        EXPECT_EQ(d.lossDelay, 3000 * f.factor);
    }
}

TEST(HuntSlotsRules, PlacingDrawsAgainUntilTheSquareIsFree) {
    HuntSlots slots;
    // Columns 2 to 25 by rows 2 to 14: 24 x 13 = 312 squares.
    EXPECT_EQ(slots.count(emptySlot), 312);
    slots.mark({10, 10}, "tom");
    // Read as column and row pairs: the first two hit the taken square (10, 10), the third is
    // free.
    std::deque<int> draws = {10, 10, 10, 10, 25, 14};
    std::vector<std::pair<int, int>> bounds;
    // Stands in for the random source and records the bounds asked for. It takes from the queue
    // without checking, so the queue must hold enough draws for the placing to finish.
    auto draw = [&](int lo, int hi) {
        bounds.push_back({lo, hi});
        int v = draws.front();
        draws.pop_front();
        return v;
    };
    EXPECT_EQ(slots.placeOnFreeSquare(draw, "bush"), (Square{25, 14}));
    EXPECT_TRUE(draws.empty());
    // Even calls ask for a column and odd ones for a row, also on the repeated tries.
    for (std::size_t i = 0; i < bounds.size(); ++i)
        EXPECT_EQ(bounds[i], (i % 2 == 0 ? std::pair{2, 25} : std::pair{2, 14})) << i;
    EXPECT_EQ(slots.at({25, 14}), "bush");
    EXPECT_EQ(slots.at({10, 10}), "tom");
    EXPECT_EQ(slots.count(emptySlot), 310);
    EXPECT_EQ(slots.at({1, 1}), "");  // the border is not in the grid
}

TEST(HuntSlotsRules, TheBorderIsTheOuterRingWithCornersTwice) {
    const std::vector<Square> border = borderSquares();
    // Two full rows of 26 and two full columns of 15 make 82, so each corner appears twice; the
    // set below drops those four repeats.
    EXPECT_EQ(border.size(), 82u);
    std::set<std::pair<int, int>> distinct;
    for (Square s : border) {
        EXPECT_TRUE(s.column == 1 || s.column == 26 || s.row == 1 || s.row == 15) << s.column << "," << s.row;
        // The check above looks at one coordinate at a time and would accept column 1 with row 40;
        // this one bounds both.
        EXPECT_TRUE(s.column >= 1 && s.column <= 26 && s.row >= 1 && s.row <= 15);
        distinct.insert({s.column, s.row});
    }
    EXPECT_EQ(distinct.size(), 78u);  // 2 x 26 + 2 x 13
}

}  // namespace
