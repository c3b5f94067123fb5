#pragma once
// Saving, loading and quitting from the journey. Each action pauses and asks in
// the alert box; "✘" resumes the game (unPauseGame). A save writes seven game
// variables, one per JSON file in the documents directory; a load reads them
// back and puts the caravan where it was saved. There is one save slot.
//
// Files are replaced whole: each is written under a temporary name beside it and
// renamed over the old one, so a failed write keeps the previous save intact.
// A file that is not valid JSON, or whose value is not of its variable's kind,
// is refused: the variable keeps its value and the log names the file and the
// fault. Only the fixed names of saveFiles() ever reach a path.
#include <array>
#include <string>

#include "engine.h"

namespace quill {

class Journey;

struct SaveFile {
    const char* fileName;
    const char* key;  // the game variable it holds
};

// The seven files in save order: caravan, characters, gold, the potions,
// unicorns, food.
const std::array<SaveFile, 7>& saveFiles();

enum class SaveLoadAction { save, load, quit };

// The question of an action in `language`; "unknown langauge" (the game's own
// spelling, kept) for any other language value.
std::string saveLoadQuestion(SaveLoadAction action, const std::string& language);

// Writes `value` as JSON to the documents file `fileName` (one of saveFiles()),
// making the documents directory if needed. "success", or "failed" when the file
// cannot be written, in which case the old file is left as it was.
std::string saveData(engine::Engine& engine, const engine::Value& value, const std::string& fileName);

// Reads the documents file `fileName` into the game variable `varName`.
// "failed", changing nothing, when the file cannot be read or is refused; a file
// holding JSON null stores nothing and succeeds (a save made before the journey
// first handed over has no unicorn list).
std::string loadData(engine::Engine& engine, const std::string& varName, const std::string& fileName);

// The labels' tap actions and the answers, under the game's names.
void saveProgress(Journey& j);
void saveAffirmative(Journey& j);
void loadProgrress(Journey& j);
void loadAffirmative(Journey& j);
void onquitButtonTap(Journey& j);
void quitAffirmative(Journey& j);

// Hooks the "Save", "Load" and "Quit" labels of a build to the actions above.
void connectSaveLoadQuit(Journey& j);

}  // namespace quill
