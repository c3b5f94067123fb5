#pragma once
// Music and sounds through SDL_mixer. SDL_mixer streams music on its own, so the
// game's music channel 1 is only a name here; sounds take any free mixer channel.
// Without an audio device the game runs silent after one log line.
#include <map>
#include <string>

#include "audio/audio_device.h"
#include "backend/backend_log.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default audio device (starting SDL's audio subsystem).
    explicit SdlAudioDevice(BackendLog& log);
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    bool silent() const { return !m_open; }

    bool playMusic(const std::string& file) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool playSound(const std::string& file) override;

private:
    BackendLog& m_log;
    bool m_subsystem = false, m_open = false;
    _Mix_Music* m_music = nullptr;
    float m_volume = 1;
    std::map<std::string, Mix_Chunk*> m_sounds;  // null: could not be loaded
};

}  // namespace engine
