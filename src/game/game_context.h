#pragma once
// The program-wide services every scene of the game is handed: the engine, the
// text console, and the few operations that one subsystem offers the others.
// app/ creates one GameContext for the run and passes it by reference.
#include <string>

#include "engine.h"
#include "game/journey_link.h"
#include "game/language_table.h"
#include "game/store_keys.h"

namespace quill {

class TextConsole;
class Dialogs;

// What the game reads besides its scenes: the few settings a build or a player
// may change from the command line.
struct GameSettings {
    std::string makerWebPage = "https://quillmarsh.example.com/";
};

struct GameContext {
    GameContext(engine::Engine& e, TextConsole& c, GameSettings s) : engine(e), console(c), settings(std::move(s)) {}

    engine::Engine& engine;
    TextConsole& console;
    GameSettings settings;
    // The alert box and the input box; GameApp sets it for the whole run.
    Dialogs* dialogs = nullptr;

    // The journey's pace and the operations it offers while loaded.
    JourneyLink journey;

    // Ends the journey's and the hunt's loops alike, so it is the program's.
    bool gameover = false;
    // The pause has one copy, the game variable `gamePaused`, so a driver script's
    // `set gamePaused` pauses the game and `state` answers what the game obeys.
    bool gamePaused() const { return engine.store.get(keys::gamePaused).isTrue(); }
    // The language copy a screen takes before it picks texts, and the dictionary
    // table of the current language (set by each menu screen before its labels).
    std::string language;
    const LanguageTable* translate = nullptr;

    engine::Store& store() { return engine.store; }
    engine::Stage& stage() { return engine.stage; }
};

}  // namespace quill
