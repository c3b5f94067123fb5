#pragma once
// An engine on the fake backend with the console, its context and one scene view,
// stepped in exact frames as the headless run does.
#include <gtest/gtest.h>

#include <memory>

#include "game/game_context.h"
#include "engine/fake_graphics.h"
#include "console/text_console.h"

namespace consoletest {

class ConsoleFixture : public ::testing::Test {
protected:
    ConsoleFixture() {
        engine.log.setEcho(false);
        console.connect(context);
    }

    // Runs whole frames until ms of game time have passed.
    void runFor(double ms) {
        const double end = engine.clock.now() + ms;
        while (engine.clock.now() + 1e-6 < end) engine.advanceFrame(engine::frameMs);
    }
    void frame() { engine.advanceFrame(engine::frameMs); }

    // A real tap, hit-tested at the Continue control's position.
    void tapContinue() {
        engine::TextLabel* control = console.view().continueControl().get();
        ASSERT_NE(control, nullptr);
        float x = 0, y = 0;
        control->contentPosition(x, y);
        engine.input.tap(x, y);
    }

    engine::Group& newView() { return *engine.stage.newGroup(engine.stage.sceneLayer()); }

    // The console set up as every scene does before printing.
    void openConsole(const std::string& code) {
        console.initTextScreen(&view, code);
        console.showTextArea();
        console.CLS();
    }

    void slowPrint(const std::string& text, double delayMs, std::function<void()> onContinue) {
        console.RESETQUE();
        console.QUESLOWPRINT(text);
        console.SLOWPRINT(delayMs, "", std::move(onContinue));
    }

    const std::string& row(int i) const { return console.grid().rows().at(std::size_t(i - 1)); }

    enginetest::FakeBackend backend;
    engine::Engine engine{backend, engine::Paths("resources", "documents")};
    quill::TextConsole console{engine};
    quill::GameContext context{engine, console, quill::GameSettings{}};
    engine::Group& view = newView();
};

}  // namespace consoletest
