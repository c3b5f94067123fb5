#pragma once
// Saving, loading and quitting from the journey. Each action pauses and asks in
// the alert box; "✘" resumes the game (unPauseGame). A save writes seven game
// variables, one per JSON file in the documents directory, as one: either all
// seven files are replaced or none is (save_game.h). A load reads them all
// back, checks them all, and only then stores them and puts the caravan where
// it was saved; a file that is refused stops the whole load.
#include <string>

#include "engine.h"
#include "journey/save_files.h"
#include "journey/save_game.h"

namespace quill {

class Journey;

enum class SaveLoadAction { save, load, quit };

// The question of an action in `language`; "unknown langauge" (the game's own
// spelling, kept) for any other language value.
std::string saveLoadQuestion(SaveLoadAction action, const std::string& language);

// The labels' tap actions and the answers, under the game's names.
void saveProgress(Journey& j);
void saveAffirmative(Journey& j);
// `loadProgrress`: the game's own spelling, kept.
void loadProgrress(Journey& j);
void loadAffirmative(Journey& j);
// `onquitButtonTap`: the game's own casing, kept.
void onquitButtonTap(Journey& j);
void quitAffirmative(Journey& j);

// Hooks the "Save", "Load" and "Quit" labels of a build to the actions above.
void connectSaveLoadQuit(Journey& j);

}  // namespace quill
