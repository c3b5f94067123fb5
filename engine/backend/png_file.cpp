#include "backend/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool savePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    const bool encoded = IMG_SavePNG_RW(surface, out, 0) == 0;
    if (!encoded) error = IMG_GetError();
    // The last buffered bytes go out here, so this is where a failed write shows.
    const bool closed = SDL_RWclose(out) == 0;
    if (encoded && !closed) error = std::string("cannot write it to its end: ") + SDL_GetError();
    return encoded && closed;
}

}  // namespace engine
