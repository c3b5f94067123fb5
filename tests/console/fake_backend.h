#pragma once
// A minimal backend for console tests: no fonts or images, texts measured at
// half the font size per byte (the console font's half-width cells) and one
// font size per line.
#include "backend/backend.h"

namespace consoletest {

class FixedMetricGraphics : public engine::Graphics {
public:
    std::optional<engine::Size> imageSize(const std::string&) override { return engine::Size{64, 64}; }
    engine::Size measureText(const std::string& text, const engine::TextStyle& s) override {
        return {float(text.size()) * s.size / 2, s.size};
    }
};

class TrivialSystem : public engine::System {
public:
    engine::Platform platform() const override { return engine::Platform::linux_; }
    bool openUrl(const std::string&) override { return false; }
};

class FakeBackend : public engine::Backend {
public:
    engine::Graphics& graphics() override { return m_graphics; }
    engine::AudioDevice& audioDevice() override { return m_audio; }
    engine::System& system() override { return m_system; }
    bool screenshot(const engine::Stage&, const std::string&, std::string& error) override {
        error = "no screenshots in the console tests";
        return false;
    }

private:
    FixedMetricGraphics m_graphics;
    engine::SilentAudioDevice m_audio;
    TrivialSystem m_system;
};

}  // namespace consoletest
