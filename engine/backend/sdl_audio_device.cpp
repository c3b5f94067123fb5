#include "backend/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int mixChannels = 16;  // plenty for short overlapping effects
}

SdlAudioDevice::SdlAudioDevice(BackendLog& log) : m_log(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_log.line(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    m_subsystem = true;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        m_log.line(std::string("No audio device, the game runs silent: ") + Mix_GetError());
        return;
    }
    m_open = true;
    Mix_AllocateChannels(mixChannels);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (m_music) Mix_FreeMusic(m_music);
        for (auto& [file, chunk] : m_sounds)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (m_subsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioDevice::playMusic(const std::string& file) {
    if (!m_open) return true;
    stopMusic();
    // By its contents, not its name: the browser build keeps the game's ".mp3"
    // names for music it ships as Ogg Vorbis, and Mix_LoadMUS would trust the name.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return false;
    m_music = Mix_LoadMUSType_RW(source, MUS_NONE, SDL_TRUE);
    if (!m_music) return false;
    Mix_VolumeMusic(int(std::lround(m_volume * MIX_MAX_VOLUME)));
    return Mix_PlayMusic(m_music, -1) == 0;
}

void SdlAudioDevice::stopMusic() {
    if (!m_open) return;
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    m_music = nullptr;
}

void SdlAudioDevice::setMusicVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_VolumeMusic(int(std::lround(m_volume * MIX_MAX_VOLUME)));
}

bool SdlAudioDevice::playSound(const std::string& file) {
    if (!m_open) return true;
    auto it = m_sounds.find(file);
    if (it == m_sounds.end()) it = m_sounds.emplace(file, Mix_LoadWAV(file.c_str())).first;
    if (!it->second) return false;
    // Every channel busy: the effect is dropped, which is no fault of the file.
    Mix_PlayChannel(-1, it->second, 0);
    return true;
}

}  // namespace engine
