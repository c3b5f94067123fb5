#pragma once
// A tiny game for the driver tests: scene "fixture" with a tappable "Press" (it
// counts presses in the store), a "Go" that asks for scene "other", a plain
// "Title", an image button, a key handler that notes every key event with its
// frame, and a 500 ms timer; scene "other" shows "Other".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/fake_backend.h"
#include "driver/headless_loop.h"
#include "engine.h"

namespace drivertest {

// What the fixture scene saw, kept outside it so tests can read it.
struct FixtureNotes {
    std::vector<std::string> keys;  // "NAME down@FRAME", "NAME up@FRAME"
};

class FixtureScene : public engine::Scene {
public:
    FixtureScene(engine::Engine& engine, FixtureNotes& notes) : m_engine(engine), m_notes(notes) {}

    void onCreate() override {
        engine::Stage& stage = m_engine.stage;
        engine::TextStyle style{engine::systemFont, 40};
        press = stage.newText(view(), "Press", 400, 300, style);
        press->onTap([this](const engine::TapEvent&) {
            m_engine.store.set("pressed", m_engine.store.get("pressed").number() + 1);
            return true;
        });
        auto* go = stage.newText(view(), "Go", 400, 500, style);
        go->onTap([this](const engine::TapEvent&) {
            m_engine.scenes.gotoScene("other");
            return true;
        });
        stage.newText(view(), "Title", 862, 100, style);
        auto* button = stage.newImage(view(), "img/button.png", 1200, 600);
        button->onTouch([this](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::ended) m_engine.store.set("imageTouched", true);
            return true;
        });
        m_engine.input.onKey(
            [this](const engine::KeyEvent& e) {
                m_notes.keys.push_back(e.keyName + (e.phase == engine::KeyPhase::down ? " down@" : " up@") +
                                       std::to_string(m_engine.frameCount()));
                return true;
            },
            viewLifetime());
        m_engine.timers.after(500, [this] { m_engine.store.set("timerFired", true); }, viewLifetime());
    }

    engine::TextLabel* press = nullptr;

private:
    engine::Engine& m_engine;
    FixtureNotes& m_notes;
};

class OtherScene : public engine::Scene {
public:
    explicit OtherScene(engine::Engine& engine) : m_engine(engine) {}
    void onCreate() override { m_engine.stage.newText(view(), "Other", 862, 512, {engine::systemFont, 40}); }

private:
    engine::Engine& m_engine;
};

class DriverTest : public ::testing::Test {
protected:
    FakeBackend backend;
    engine::Engine engine{backend, engine::Paths("/nonexistent-resources", "/nonexistent-documents")};
    FixtureNotes notes;
    std::function<void(engine::Driver&)> extend;  // the "game's" own commands, if a test adds some

    DriverTest() {
        engine.log.setEcho(false);
        engine.scenes.registerScene("fixture", [this] { return std::make_unique<FixtureScene>(engine, notes); });
        engine.scenes.registerScene("other", [this] { return std::make_unique<OtherScene>(engine); });
        engine.scenes.gotoScene("fixture");
        engine.scenes.update();
    }

    FixtureScene& fixture() { return static_cast<FixtureScene&>(*engine.scenes.find("fixture")); }

    // Runs a script under the headless loop with a fresh driver; returns the raw
    // answer lines.
    std::vector<std::string> runLines(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        engine::Driver driver(engine, in, out);
        if (extend) extend(driver);
        exitStatus = engine::runHeadless(engine, driver);
        std::vector<std::string> lines;
        std::istringstream answers(out.str());
        for (std::string line; std::getline(answers, line);) lines.push_back(line);
        return lines;
    }

    // The same, each answer parsed (a line that is not JSON fails the test).
    std::vector<nlohmann::json> run(const std::string& script) {
        std::vector<nlohmann::json> parsed;
        for (const std::string& line : runLines(script)) {
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
            parsed.push_back(j);
        }
        return parsed;
    }

    nlohmann::json runOne(const std::string& command) {
        std::vector<nlohmann::json> answers = run(command + "\n");
        EXPECT_EQ(answers.size(), 1u) << command;
        return answers.empty() ? nlohmann::json() : answers[0];
    }

    int exitStatus = -1;
};

}  // namespace drivertest
