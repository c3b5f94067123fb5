#include "backend/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

SdlLibraries::SdlLibraries(std::uint32_t subsystems) : m_subsystems(subsystems) {
    // Smooth scaling for letterboxing and for images drawn at another size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Surfaces, the software renderer and SDL_ttf need no subsystem, and even an
    // empty SDL_InitSubSystem(0) connects to the session's D-Bus (whose
    // one-time allocations the leak checker reports when a display is set), so
    // a headless backend starts none.
    if (subsystems != 0) {
        if (SDL_InitSubSystem(subsystems) != 0) {
            m_error = std::string("SDL: ") + SDL_GetError();
            return;
        }
        m_sdl = true;
    }
    if (TTF_Init() != 0) {
        m_error = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    m_ttf = true;
    // PNG support is built in; a missing optional loader is not an error.
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    if (m_ttf) TTF_Quit();
    if (m_sdl) SDL_QuitSubSystem(m_subsystems);
}

}  // namespace engine
