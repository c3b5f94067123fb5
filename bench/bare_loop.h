#pragma once
// The yardstick of the windowed benchmark: the least a game of this look could
// do, an SDL2 loop that redraws a full-screen map and 14 text rows every frame
// with SDL's default renderer at the game's logical size and 60 frames a
// second. It writes "presented" after its first picture and runs `seconds`.
namespace bench {

int runBareLoop(const char* resourceDir, int windowW, int windowH, double seconds);

}  // namespace bench
