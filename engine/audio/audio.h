#pragma once
// Music on the reserved channel 1 and short sounds on free channels. Remembers
// what it was asked to do, which the driver reports, whatever the device.
#include <optional>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "core/log.h"
#include "platform/paths.h"

namespace engine {

inline constexpr int musicChannel = 1;

class Audio {
public:
    Audio(AudioDevice& device, const Paths& paths, Log& log) : m_device(device), m_paths(paths), m_log(log) {}

    // Stops channel 1, sets its volume to 1 and loops the stream at `path`
    // (a resource path such as "audio/town.mp3") from its beginning.
    void playTheme(const std::string& path);
    void stopMusic();
    void setMusicVolume(float v);
    void playSound(const std::string& path);

    const std::optional<std::string>& music() const { return m_music; }
    float musicVolume() const { return m_volume; }
    std::vector<std::string> takeSounds();

private:
    AudioDevice& m_device;
    const Paths& m_paths;
    Log& m_log;
    std::optional<std::string> m_music;
    float m_volume = 1;
    std::vector<std::string> m_sounds;
};

}  // namespace engine
