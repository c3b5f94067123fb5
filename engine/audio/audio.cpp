/*
 * Records each request before the device tries to open the file, so a missing one is logged but
 * still shows in music() or takeSounds().
 */
#include "audio/audio.h"

#include <filesystem>

namespace engine {

void Audio::playTheme(const std::string& path) {
    m_device.stopMusic();
    m_device.setMusicVolume(1);
    m_volume = 1;
    m_music = path;
    const auto file = m_paths.resource(path);
    // The exists test comes first, so a missing file is logged even with SilentAudioDevice, whose
    // playMusic always returns true.
    if (!std::filesystem::exists(file) || !m_device.playMusic(utf8Path(file)))
        m_log.line("Music not found or unreadable: " + path);
}

void Audio::stopMusic() {
    m_device.stopMusic();
    m_music.reset();
}

void Audio::setMusicVolume(float v) {
    m_volume = v;
    m_device.setMusicVolume(v);
}

void Audio::playSound(const std::string& path) {
    m_sounds.push_back(path);
    const auto file = m_paths.resource(path);
    if (!std::filesystem::exists(file) || !m_device.playSound(utf8Path(file)))
        m_log.line("Sound not found or unreadable: " + path);
}

std::vector<std::string> Audio::takeSounds() {
    std::vector<std::string> out;
    out.swap(m_sounds);
    return out;
}

}  // namespace engine
