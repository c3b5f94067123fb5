#pragma once
// The ways the game runs: in a window (optionally under a --script), headless
// under the driver reading the script or standard input, or in a browser page.
#include <cstdint>
#include <memory>

#include "game/game_context.h"
#include "app/options.h"
#include "platform/hosts.h"
#include "platform/paths.h"

namespace quill {

// The game's window (or the browser page's canvas); null, after one error
// line, when it cannot be opened.
std::unique_ptr<engine::GameWindow> openGameWindow(const engine::Paths& paths);

// The seed of the run: --seed, else the clock in whole seconds.
std::uint32_t startSeed(const Options& options);

int runHeadlessGame(const Options& options, const engine::Paths& paths, const GameSettings& settings);
int runWindowedGame(const Options& options, const engine::Paths& paths, const GameSettings& settings);
// In a browser page (engine::runsInBrowserPage()): starts the game and returns
// at once; the page runs it.
int runBrowserGame(const Options& options, const engine::Paths& paths, const GameSettings& settings);

}  // namespace quill
