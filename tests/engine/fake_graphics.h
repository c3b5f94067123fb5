/*
 * Stands in for the platform behind an engine: the backend owns one graphics, one audio and one
 * system object and hands out references to them, which stay good only while it lives. Answers are
 * fixed or computed from the arguments, and opened addresses are recorded for tests to read.
 */
#pragma once
// A backend with fixed text metrics (half the font size per byte, one size per
// line) for engine tests that need no fonts or images.
#include <vector>

#include "backend/backend.h"

namespace enginetest {

class FakeGraphics : public engine::Graphics {
public:
    // A path with "missing" anywhere in it plays the absent image.
    std::optional<engine::Size> imageSize(const std::string& path) override {
        if (path.find("missing") != std::string::npos) return std::nullopt;
        return engine::Size{100, 50};
    }
    engine::Size measureText(const std::string& text, const engine::TextStyle& s) override {
        // Four bytes at size 20 measure 40 by 20; a line break counts as one more byte, not a new
        // line.
        return {float(text.size()) * s.size / 2, s.size};
    }
};

class FakeSystem : public engine::System {
public:
    engine::Platform platform() const override { return platformName; }
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    engine::Platform platformName = engine::Platform::linux_;
    std::vector<std::string> opened;
};

class FakeBackend : public engine::Backend {
public:
    engine::Graphics& graphics() override { return m_graphics; }
    engine::AudioDevice& audioDevice() override { return m_audio; }
    engine::System& system() override { return m_system; }
    // Returns the concrete type, so a test can set platformName or read opened.
    FakeSystem& fakeSystem() { return m_system; }
    bool screenshot(engine::Stage&, const std::string&, std::string& error) override {
        error = "no screenshots in the fake backend";
        return false;
    }

private:
    FakeGraphics m_graphics;
    engine::SilentAudioDevice m_audio;
    FakeSystem m_system;
};

}  // namespace enginetest
