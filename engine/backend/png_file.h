#pragma once
// Saving a picture as a PNG file, with every failure reported: SDL_image's
// IMG_SavePNG closes its file without looking at the result, so a write that
// failed in the C library's buffer (a full disk, a file that takes no writes)
// would pass for a saved picture. Internal to engine/backend.
#include <string>

struct SDL_Surface;

namespace engine {

// False, with `error` set, when the file cannot be opened, encoded or written
// to its end (in which case it may be left partly written).
bool savePng(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace engine
