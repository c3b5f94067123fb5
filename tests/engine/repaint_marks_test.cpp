// The display tree's repaint marks: a change marks the object it concerns (a
// group's change covers its subtree), every ancestor learns that something
// below needs repainting, and a removed object leaves the areas it was painted
// on with the root.
#include "engine/engine_fixture.h"

namespace enginetest {
namespace {

class RepaintMarksTest : public EngineTest {
protected:
    engine::Group& root() { return engine.stage.root(); }
    engine::Group& layer() { return engine.stage.sceneLayer(); }
    // As a backend does once it has repainted: every mark taken.
    void takeMarks(engine::DisplayObject& o) {
        o.clearRepaint();
        if (o.type() == engine::ObjectType::group)
            for (auto& c : static_cast<engine::Group&>(o).children()) takeMarks(*c);
    }
    void painted(engine::DisplayObject& o, engine::Bounds area) { o.paintRecord() = {area, true}; }
};

TEST_F(RepaintMarksTest, ChangesMarkTheObjectAndTellItsAncestors) {
    engine::Group* g = engine.stage.newGroup(layer());
    engine::Rect* a = engine.stage.newRect(*g, 10, 10, 5, 5);
    engine::Rect* b = engine.stage.newRect(*g, 30, 10, 5, 5);
    EXPECT_TRUE(a->needsRepaint()) << "a new object is to be painted";
    takeMarks(root());

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"position", [&] { a->setPosition(11, 10); }},  {"rotation", [&] { a->setRotation(45); }},
        {"alpha", [&] { a->setAlpha(0.5f); }},          {"visibility", [&] { a->setVisible(false); }},
        {"size", [&] { a->setSize(6, 6); }},            {"fill", [&] { a->setFill(engine::colors::red); }},
        {"corner", [&] { a->setCornerRadius(2); }},     {"to front", [&] { g->toFront(a); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(a->needsRepaint()) << what;
        EXPECT_FALSE(b->needsRepaint()) << what << ": a sibling keeps its pixels";
        EXPECT_FALSE(g->needsRepaint()) << what << ": the group's other children are not concerned";
        EXPECT_TRUE(g->repaintBelow()) << what;
        EXPECT_TRUE(root().repaintBelow()) << what;
        EXPECT_TRUE(engine.stage.takeChanged()) << what;
        takeMarks(root());
    }
    // Setting what is already there changes nothing.
    a->setFill(engine::colors::red);
    EXPECT_FALSE(a->needsRepaint());
    EXPECT_FALSE(root().repaintBelow());

    g->setPosition(5, 5);
    EXPECT_TRUE(g->needsRepaint()) << "moving a group moves all it holds";
}

TEST_F(RepaintMarksTest, ARemovedSubtreeLeavesWhereItWasPainted) {
    engine::Group* g = engine.stage.newGroup(layer());
    engine::Rect* a = engine.stage.newRect(*g, 10, 10, 4, 4);
    engine::Rect* b = engine.stage.newRect(*g, 50, 10, 4, 4);
    engine::Rect* never = engine.stage.newRect(*g, 90, 10, 4, 4);
    painted(*a, {8, 8, 12, 12});
    painted(*b, {48, 8, 52, 12});
    (void)never;  // not painted yet: it leaves nothing behind
    takeMarks(root());
    (void)engine.stage.takeChanged();

    layer().remove(g);
    const std::vector<engine::Bounds> gone = root().takeRemovedPaint();
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[0].left, 8);
    EXPECT_EQ(gone[1].left, 48);
    EXPECT_TRUE(root().takeRemovedPaint().empty()) << "taken once";
    EXPECT_TRUE(engine.stage.takeChanged());
    EXPECT_FALSE(layer().needsRepaint()) << "what stays is repainted only where the removed lay";
}

}  // namespace
}  // namespace enginetest
