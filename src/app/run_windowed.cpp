#include <iostream>

#include "app/game_app.h"
#include "app/run_modes.h"

namespace quill {

int runWindowedGame(const Options&, const engine::Paths&, const GameSettings&) {
    std::cerr << "ERROR: the windowed backend is not built yet; use --headless\n";
    return 1;
}

}  // namespace quill
