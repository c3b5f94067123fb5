// The renderer's records beside the tree: a change marks its object and tells
// each ancestor once, a removed object's record goes with it (the area it was
// painted on stays to be painted again), so an object made later at the same
// address starts with nothing of the old one's; and a tree is watched by one
// renderer at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "backend/render_state.h"
#include "display/rect.h"

namespace backendtest {
namespace {

using engine::Bounds;
using engine::Group;
using engine::Rect;
using engine::RenderState;

class RenderStateTest : public ::testing::Test {
protected:
    RenderStateTest() { EXPECT_TRUE(state.watch(root)); }
    // As a repaint does: every mark taken.
    void takeMarks() {
        for (engine::DisplayObject* o : std::initializer_list<engine::DisplayObject*>{&root, g, a, b})
            if (RenderState::Record* r = state.find(*o)) r->changed = r->changedBelow = false;
    }
    bool changed(const engine::DisplayObject& o) { return state.find(o) && state.find(o)->changed; }
    bool changedBelow(const engine::DisplayObject& o) { return state.find(o) && state.find(o)->changedBelow; }

    Group root;
    RenderState state;
    Group* g = root.addGroup();
    Rect* a = g->add<Rect>(4.0f, 4.0f);
    Rect* b = g->add<Rect>(4.0f, 4.0f);
};

TEST_F(RenderStateTest, AChangeMarksItsObjectAndEveryAncestor) {
    EXPECT_FALSE(state.find(*a)) << "made before the watch: the first repaint is whole";
    Rect* newcomer = g->add<Rect>(4.0f, 4.0f);
    EXPECT_TRUE(changed(*newcomer)) << "a new object is to be painted";
    EXPECT_FALSE(changed(*g));
    takeMarks();
    state.find(*newcomer)->changed = false;
    a->setPosition(3, 3);
    EXPECT_TRUE(changed(*a));
    EXPECT_FALSE(changed(*b)) << "a sibling keeps its pixels";
    EXPECT_FALSE(changed(*g)) << "the group's other children are not concerned";
    EXPECT_TRUE(changedBelow(*g));
    EXPECT_TRUE(changedBelow(root));
    b->setPosition(3, 3);  // the path is marked already
    EXPECT_TRUE(changed(*b));
    EXPECT_TRUE(changedBelow(root));
    EXPECT_FALSE(state.watch(root)) << "watched already";
}

TEST_F(RenderStateTest, ARemovedObjectLeavesItsAreaAndNoRecord) {
    state.at(*a).paint = {{8, 8, 12, 12}, true};
    state.at(*b).paint = {{48, 8, 52, 12}, true};
    Rect* never = g->add<Rect>(4.0f, 4.0f);  // not painted yet: it leaves nothing behind
    (void)never;
    takeMarks();

    const auto goneAddress = reinterpret_cast<std::uintptr_t>(a);
    EXPECT_EQ(state.records(), 5u) << "the root, the group and its three rects";
    root.remove(g);
    const std::vector<Bounds> areas = state.takeRemovedPaint();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].left, 8);
    EXPECT_EQ(areas[1].left, 48);
    EXPECT_TRUE(state.takeRemovedPaint().empty()) << "taken once";
    EXPECT_EQ(state.records(), 1u) << "no record survives its object: the root's alone is left";
    EXPECT_FALSE(changedBelow(root)) << "what stays is repainted only where the removed lay";

    // Made where the old ones were (the allocator often gives the very same
    // address): only its own change, nothing of what was painted before.
    Rect* fresh = root.add<Rect>(4.0f, 4.0f);
    ASSERT_TRUE(state.find(*fresh));
    EXPECT_TRUE(state.find(*fresh)->changed);
    const bool sameAddress = reinterpret_cast<std::uintptr_t>(fresh) == goneAddress;
    EXPECT_FALSE(state.find(*fresh)->paint.painted) << (sameAddress ? "at the old address" : "elsewhere");
    g = nullptr, a = b = nullptr;
}

TEST_F(RenderStateTest, OneWatcherAtATimeAndEitherMayGoFirst) {
    {
        RenderState other;
        EXPECT_TRUE(other.watch(root));
        EXPECT_EQ(root.observer(), &other) << "the newer takes the tree";
        EXPECT_TRUE(state.watch(root)) << "taking it back starts afresh";
        EXPECT_FALSE(state.find(*a)) << "what it knew may be stale: forgotten";
    }
    EXPECT_EQ(root.observer(), &state) << "the older one, gone, left the tree to the one watching it";
    auto doomed = std::make_unique<Group>();
    EXPECT_TRUE(state.watch(*doomed));
    EXPECT_EQ(root.observer(), nullptr) << "a renderer watches one tree";
    doomed.reset();  // the tree dies before its watcher: the watcher must not touch it
    g = nullptr, a = b = nullptr;
}

}  // namespace
}  // namespace backendtest
