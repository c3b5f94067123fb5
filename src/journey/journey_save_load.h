#pragma once
// Saving, loading and quitting from the journey. Each action pauses and asks in
// the alert box; "✘" resumes the game (unPauseGame). A save writes seven game
// variables, one per JSON file in the documents directory, as one: either all
// seven files are replaced or none is (src/journey/save_files.h). A load reads
// them all back, checks them all, and only then stores them and puts the
// caravan where it was saved; a file that is refused stops the whole load.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine.h"
#include "journey/save_files.h"

namespace quill {

class Journey;

enum class SaveLoadAction { save, load, quit };

// The question of an action in `language`; "unknown langauge" (the game's own
// spelling, kept) for any other language value.
std::string saveLoadQuestion(SaveLoadAction action, const std::string& language);

// Writes `value` as JSON to the temporary of the documents file `fileName`
// (one of saveFiles()); commitSave then puts the seven in place. "success", or
// "failed" (logged) when it cannot be written.
std::string saveData(engine::Engine& engine, const engine::Value& value, const std::string& fileName);

// One save file as read for a load: `value` holds the checked JSON, or is
// empty when the file is missing (`refused` false) or refused (`refused` true,
// with one log line naming the file and the fault).
struct SaveRead {
    std::optional<nlohmann::json> value;
    bool refused = false;
};
SaveRead readSaveFile(engine::Engine& engine, const std::string& varName, const std::string& fileName);

// Reads the documents file `fileName` into the game variable `varName`.
// "failed", changing nothing, when the file is missing or refused; a file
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
