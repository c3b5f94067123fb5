// The rectangles a frame repaints: whole pixels with a margin, inside the
// picture, nearby areas merged, a short list, and the whole picture once most
// of it changed.
#include <gtest/gtest.h>

#include "backend/damage_region.h"

namespace backendtest {
namespace {

using engine::Bounds;
using engine::DamageRegion;

// The margin is read from the class, so the expected rectangles below follow if it changes.
constexpr int W = 1724, H = 1024, m = DamageRegion::margin;

// Records a failure unless there is exactly one rectangle, yet still returns something: an empty
// list gives a zero rectangle, so front is never called on it.
SDL_Rect only(const DamageRegion& d) {
    EXPECT_EQ(d.rects().size(), 1u);
    return d.rects().empty() ? SDL_Rect{} : d.rects().front();
}

TEST(DamageRegionTest, AreasBecomeWholePixelsWithAMarginInsideThePicture) {
    struct Case {
        const char* what;
        Bounds area;
        SDL_Rect expected;
    };
    // Bounds hold left, top, right and bottom, while the expected rectangles hold a position and a
    // size. In the first case 10.5 goes down to 10 and 30.75 up to 31, so with the margin on both
    // sides the width is 21 + 2m.
    const Case cases[] = {
        {"fractions round outwards", {10.5f, 20.25f, 30.75f, 40.5f}, {10 - m, 20 - m, 31 + m - (10 - m), 41 + m - (20 - m)}},
        {"cut at the top-left corner", {-50, -50, 10, 10}, {0, 0, 10 + m, 10 + m}},
        {"cut at the bottom-right corner", {1700, 1000, 1800, 1100}, {1700 - m, 1000 - m, W - (1700 - m), H - (1000 - m)}},
        // Far beyond what a whole number holds, as an object flung away has.
        {"a strip across from far away", {-1e30f, 100, 1e30f, 110}, {0, 100 - m, W, 10 + 2 * m}},
        {"a tall one from far above", {50, -3e38f, 60, 3e38f}, {50 - m, 0, 10 + 2 * m, H}},
    };
    for (const Case& c : cases) {
        DamageRegion d(W, H);
        d.add(c.area);
        const SDL_Rect r = only(d);
        EXPECT_TRUE(r.x == c.expected.x && r.y == c.expected.y && r.w == c.expected.w && r.h == c.expected.h)
            << c.what << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    // None of these may leave a rectangle: they lie wholly off the picture, some of them beyond
    // the range of an int, or have no width, as the one from 5 to 5.
    for (const Bounds nothing : {Bounds{-100, -100, -20, -20}, Bounds{5, 5, 5, 30}, Bounds{2000, 10, 2100, 20},
                                 Bounds{-1e30f, -1e30f, -1e29f, 5}, Bounds{1e30f, 10, 2e30f, 20}}) {
        DamageRegion d(W, H);
        d.add(nothing);
        EXPECT_TRUE(d.empty()) << nothing.left << "," << nothing.top;
    }
}

TEST(DamageRegionTest, NearbyAreasMergeAndFarOnesStayApart) {
    DamageRegion d(W, H);
    d.add({100, 100, 120, 120});
    d.add({130, 100, 150, 120});  // 10 pixels away: one rectangle
    d.add({900, 500, 920, 520});  // far away: a second one
    ASSERT_EQ(d.rects().size(), 2u);
    EXPECT_EQ(d.rects()[0].x, 100 - m);
    // The merged rectangle runs from 100 to 150 plus a margin at each end, so it is 50 + 2m wide.
    EXPECT_EQ(d.rects()[0].w, 150 + m - (100 - m));
    // An area that reaches both joins them into one.
    d.add({110, 110, 910, 510});
    EXPECT_EQ(d.rects().size(), 1u);
}

TEST(DamageRegionTest, TheListStaysShortAndCoversEveryArea) {
    DamageRegion d(W, H);
    std::vector<Bounds> areas;
    // Thirty squares of 10 pixels in three rows of ten, 60 apart across and 300 apart down: number
    // 23 starts at x 220, y 640.
    for (int i = 0; i < 30; ++i) areas.push_back({float(60 * (i % 10) + 40), float(300 * (i / 10) + 40),
                                                  float(60 * (i % 10) + 50), float(300 * (i / 10) + 50)});
    for (const Bounds& a : areas) d.add(a);
    EXPECT_LE(d.rects().size(), DamageRegion::maxRects);
    EXPECT_FALSE(d.whole());
    for (const Bounds& a : areas) {
        bool covered = false;
        // One rectangle must hold the whole area; an area split between two of them would not
        // count as covered.
        for (const SDL_Rect& r : d.rects())
            covered = covered || (r.x <= a.left && r.y <= a.top && r.x + r.w >= a.right && r.y + r.h >= a.bottom);
        EXPECT_TRUE(covered) << a.left << "," << a.top;
    }
}

TEST(DamageRegionTest, MostOfThePictureBecomesAllOfIt) {
    DamageRegion d(W, H);
    // 1000 x 700 is 700,000 of 1,765,376 pixels, about 40 percent, so the region stays partial.
    d.add({0, 0, 1000, 700});
    EXPECT_FALSE(d.whole()) << "four tenths of it";
    // This overlaps the first area, and the two together span 1400 x 1000, about 79 percent of the
    // picture.
    d.add({0, 600, 1400, 1000});
    EXPECT_TRUE(d.whole());
    const SDL_Rect r = only(d);
    EXPECT_EQ(r.w, W);
    EXPECT_EQ(r.h, H);
    // Once the whole picture is marked, a further area must not add a second rectangle.
    d.add({10, 10, 20, 20});
    EXPECT_EQ(d.rects().size(), 1u);
}

}  // namespace
}  // namespace backendtest
