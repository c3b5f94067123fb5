// What the display tree tells the one watching its root: each change names the
// one object it concerns (a group's change covers its subtree, which the
// watcher knows), and a removed subtree names every object in it while it is
// still whole, and nothing of it afterwards.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"

namespace enginetest {
namespace {

// Writes down what it is told, by name.
class Recorder final : public engine::TreeObserver {
public:
    std::vector<std::string> changed, removed;
    std::map<const engine::DisplayObject*, std::string> names;
    const engine::DisplayObject* lastChanged = nullptr;  // for one told before it has a name

    void objectChanged(const engine::DisplayObject& o) override {
        changed.push_back(nameOf(o));
        lastChanged = &o;
    }
    void objectRemoved(const engine::DisplayObject& o) override {
        removed.push_back(nameOf(o) + ":" + engine::toString(o.type()));  // still whole while told
    }
    void clear() { changed.clear(), removed.clear(), lastChanged = nullptr; }

private:
    std::string nameOf(const engine::DisplayObject& o) const {
        auto it = names.find(&o);
        return it == names.end() ? "?" : it->second;
    }
};

// A rect that still moves while it is destroyed, as a view's teardown may.
struct FidgetingRect : engine::Rect {
    FidgetingRect() : engine::Rect(4, 4) {}
    ~FidgetingRect() override { setPosition(77, 77); }
};

class TreeObserverTest : public EngineTest {
protected:
    TreeObserverTest() { root().setObserver(&recorder); }
    ~TreeObserverTest() override { root().setObserver(nullptr); }
    engine::Group& root() { return engine.stage.root(); }
    engine::Group& layer() { return engine.stage.sceneLayer(); }
    template <class T>
    T* named(T* o, const std::string& name) {
        recorder.names[o] = name;
        return o;
    }
    Recorder recorder;
};

TEST_F(TreeObserverTest, EachChangeNamesTheOneObjectItConcerns) {
    engine::Group* g = named(engine.stage.newGroup(layer()), "g");
    engine::Rect* a = named(engine.stage.newRect(*g, 10, 10, 5, 5), "a");
    engine::Rect* b = named(engine.stage.newRect(*g, 30, 10, 5, 5), "b");
    (void)b;
    recorder.clear();
    (void)engine.stage.takeChanged();

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"position", [&] { a->setPosition(11, 10); }},  {"rotation", [&] { a->setRotation(45); }},
        {"alpha", [&] { a->setAlpha(0.5f); }},          {"visibility", [&] { a->setVisible(false); }},
        {"size", [&] { a->setSize(6, 6); }},            {"fill", [&] { a->setFill(engine::colors::red); }},
        {"corner", [&] { a->setCornerRadius(2); }},     {"to front", [&] { g->toFront(a); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(recorder.changed, std::vector<std::string>{"a"}) << what << ": only a, not its sibling or group";
        EXPECT_TRUE(engine.stage.takeChanged()) << what;
        recorder.clear();
    }
    // Setting what is already there changes nothing.
    a->setFill(engine::colors::red);
    EXPECT_TRUE(recorder.changed.empty());
    EXPECT_FALSE(engine.stage.takeChanged());

    g->setPosition(5, 5);
    EXPECT_EQ(recorder.changed, std::vector<std::string>{"g"}) << "moving a group moves all it holds";
    recorder.clear();
    engine::Rect* c = engine.stage.newRect(*g, 50, 10, 5, 5);
    EXPECT_EQ(recorder.lastChanged, c) << "a newcomer is a change";
}

TEST_F(TreeObserverTest, ARemovedSubtreeNamesEveryObjectAndThenNothingOfIt) {
    engine::Group* g = named(engine.stage.newGroup(layer()), "g");
    named(engine.stage.newRect(*g, 10, 10, 4, 4), "a");
    named(g->add<FidgetingRect>(), "fidget");
    engine::Group* inner = named(engine.stage.newGroup(*g), "inner");
    named(engine.stage.newRect(*inner, 90, 10, 4, 4), "b");
    recorder.clear();
    (void)engine.stage.takeChanged();

    layer().remove(g);
    const std::vector<std::string> expected = {"g:group", "a:rect", "fidget:rect", "inner:group", "b:rect"};
    EXPECT_EQ(recorder.removed, expected);
    EXPECT_TRUE(recorder.changed.empty()) << "the fidget moved after it was gone: no one may hear of it";
    EXPECT_TRUE(engine.stage.takeChanged());
}

TEST_F(TreeObserverTest, NobodyIsToldOnceTheObserverLeaves) {
    root().setObserver(nullptr);
    engine::Rect* a = engine.stage.newRect(layer(), 10, 10, 4, 4);
    a->setFill(engine::colors::red);
    layer().remove(a);
    EXPECT_TRUE(recorder.changed.empty());
    EXPECT_TRUE(recorder.removed.empty());
    EXPECT_TRUE(engine.stage.takeChanged()) << "the picture's note is kept all the same";
}

}  // namespace
}  // namespace enginetest
