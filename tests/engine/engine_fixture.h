/*
 * Gives each test a fresh engine on its own fake backend and moves it on by whole frames, by count
 * or by time.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine.h"
#include "engine/fake_graphics.h"

namespace enginetest {

// An engine over the fake backend, stepped in exact frames.
class EngineTest : public ::testing::Test {
protected:
    FakeBackend backend;
    engine::Engine engine{backend, engine::Paths("/nonexistent-resources", "/nonexistent-documents")};

    EngineTest() { engine.log.setEcho(false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.advanceFrame(engine::frameMs);
    }
    void waitMs(double ms) {
        // The loop's 1e-9 of slack keeps rounding error from adding a frame.
        double end = engine.clock.now() + ms;
        while (engine.clock.now() < end - 1e-9) engine.advanceFrame(engine::frameMs);
    }
};

}  // namespace enginetest
