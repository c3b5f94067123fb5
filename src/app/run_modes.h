#pragma once
// The two ways the game runs: in a window (optionally under a --script), or
// headless under the driver reading the script or standard input.
#include "app/game_context.h"
#include "app/options.h"
#include "platform/paths.h"

namespace quill {

int runHeadlessGame(const Options& options, const engine::Paths& paths, const GameSettings& settings);
int runWindowedGame(const Options& options, const engine::Paths& paths, const GameSettings& settings);

}  // namespace quill
