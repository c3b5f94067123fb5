#pragma once
// The whole game in-process over the headless backend, for scene tests: step
// frames, tap labels by their text, read the store and the console.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "backend/headless_backend.h"

namespace gametest {

// A documents directory of its own for each test, removed afterwards.
inline std::filesystem::path freshDocumentsDir() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("quillmarsh-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(std::filesystem::path resources = QUILLMARSH_RESOURCES_DIR)
        : documents(freshDocumentsDir()),
          backend(resources),
          app(backend, engine::Paths(resources, documents)) {
        app.engine().log.setEcho(false);
    }
    ~GameTest() override { std::filesystem::remove_all(documents); }

    void start(std::uint32_t seed = 1) { app.start(seed); }
    engine::Engine& eng() { return app.engine(); }
    engine::Store& store() { return app.engine().store; }
    std::string scene() { return app.engine().scenes.currentName(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng().advanceFrame(engine::frameMs);
    }
    void waitMs(double ms) {
        double end = eng().clock.now() + ms;
        while (eng().clock.now() < end - 1e-6) eng().advanceFrame(engine::frameMs);
    }

    // The topmost visible text label showing exactly `text`, or nullptr.
    engine::TextLabel* findText(const std::string& text) { return findIn(eng().stage.root(), text); }

    // A full touch (began, ended) and the tap, at the centre of `o`, as a player would.
    void press(engine::DisplayObject& o) {
        engine::Bounds b = o.contentBounds();
        float x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        eng().input.touch({engine::TouchPhase::began, x, y});
        eng().input.touch({engine::TouchPhase::ended, x, y});
        eng().input.tap(x, y);
    }
    // Presses the label showing `text` and lets a frame pass.
    void tapText(const std::string& text) {
        engine::TextLabel* label = findText(text);
        ASSERT_NE(label, nullptr) << "no visible label \"" << text << "\"";
        press(*label);
        frames(1);
    }

    std::filesystem::path documents;
    engine::HeadlessBackend backend;
    quill::GameApp app;

private:
    engine::TextLabel* findIn(engine::Group& g, const std::string& text) {
        if (!g.visible()) return nullptr;
        auto& kids = g.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            engine::DisplayObject* o = it->get();
            if (!o->visible()) continue;
            if (o->type() == engine::ObjectType::group) {
                if (auto* hit = findIn(static_cast<engine::Group&>(*o), text)) return hit;
            } else if (o->type() == engine::ObjectType::text) {
                auto* t = static_cast<engine::TextLabel*>(o);
                if (t->text() == text) return t;
            }
        }
        return nullptr;
    }
};

}  // namespace gametest
