#pragma once
// What a backend must do with sound. The windowed backend plays through
// SDL_mixer; the headless one plays nothing. Paths are full file paths.
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a looping stream on the music channel; false if the file cannot be opened.
    virtual bool playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0 to 1
    // Plays a short sound on any free channel; false if the file cannot be opened.
    virtual bool playSound(const std::string& file) = 0;
};

class SilentAudioDevice : public AudioDevice {
public:
    bool playMusic(const std::string&) override { return true; }
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    bool playSound(const std::string&) override { return true; }
};

}  // namespace engine
