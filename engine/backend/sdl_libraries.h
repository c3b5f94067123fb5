#pragma once
// The SDL libraries a backend needs, started for as long as the backend lives.
// SDL, SDL_ttf and SDL_image count their users, so two backends may live at once
// (as in tests). Internal to engine/backend.
#include <cstdint>
#include <string>

namespace engine {

class SdlLibraries {
public:
    // `subsystems` are SDL_INIT_* flags; 0 for a backend without window or audio,
    // which then starts no part of SDL itself (only SDL_ttf and SDL_image).
    explicit SdlLibraries(std::uint32_t subsystems);
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    ~SdlLibraries();

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }  // why start-up failed

private:
    std::uint32_t m_subsystems;
    bool m_sdl = false, m_ttf = false;
    std::string m_error;
};

}  // namespace engine
