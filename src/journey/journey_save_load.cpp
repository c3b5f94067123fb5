#include "journey/journey_save_load.h"

#include <array>
#include <filesystem>
#include <utility>

#include "core/value_json.h"
#include "dialogs/dialogs.h"
#include "files/json_file.h"
#include "journey/journey.h"
#include "journey/save_checks.h"

namespace quill {

namespace {
using nlohmann::json;
const std::string success = "success", failed = "failed";

SaveRead refuse(engine::Log& log, const std::string& fileName, const std::string& why) {
    log.line("Error loading save file " + fileName + ": " + why + "; kept the value as it was");
    return {std::nullopt, true};
}

void ask(Journey& j, SaveLoadAction action, void (*onYes)(Journey&)) {
    j.setGamePausedState(true);
    j.game.dialogs->AlertBox("", saveLoadQuestion(action, j.language()), j.guarded([&j, onYes] { onYes(j); }),
                             j.guarded([&j] { j.unPauseGame(); }));
}
}  // namespace

std::string saveLoadQuestion(SaveLoadAction action, const std::string& language) {
    static const char* texts[3][3] = {
        {"Save Game?", "ゲーム保存しますか？", "Guarder Juego?"},
        {"Load Game?", "ゲームロードしますか？", "Cargar Juego?"},
        {"Quit Game?", "ゲーム終了しますか？", "Dejar el juego?"},
    };
    const auto& row = texts[int(action)];
    if (language == "English") return row[0];
    if (language == "Japanese") return row[1];
    if (language == "Spanish") return row[2];
    return "unknown langauge";
}

std::string saveData(engine::Engine& engine, const engine::Value& value, const std::string& fileName) {
    // A name with bytes that are not UTF-8 is written with U+FFFD rather than failing.
    const std::string text = engine::toJson(value).dump(-1, ' ', false, json::error_handler_t::replace);
    return stageSaveFile(engine.paths.documentsDir(), fileName, text, engine.log) ? success : failed;
}

SaveRead readSaveFile(engine::Engine& engine, const std::string& varName, const std::string& fileName) {
    engine::JsonRead read = engine::readJsonFile(engine.paths.document(fileName));
    if (read.fault == engine::JsonFault::missing) return {};  // no such save: nothing to say
    if (!read.json) return refuse(engine.log, fileName, read.why);
    if (std::string fault = saveValueFault(varName, *read.json); !fault.empty())
        return refuse(engine.log, fileName, fault);
    return {std::move(read.json), false};
}

std::string loadData(engine::Engine& engine, const std::string& varName, const std::string& fileName) {
    SaveRead read = readSaveFile(engine, varName, fileName);
    if (!read.value) return failed;
    if (!read.value->is_null()) engine.store.set(varName, engine::fromJson(*read.value));
    return success;
}

void saveProgress(Journey& j) { ask(j, SaveLoadAction::save, saveAffirmative); }
void loadProgrress(Journey& j) { ask(j, SaveLoadAction::load, loadAffirmative); }
void onquitButtonTap(Journey& j) { ask(j, SaveLoadAction::quit, quitAffirmative); }

void saveAffirmative(Journey& j) {
    j.saveCaravan();
    const std::filesystem::path& dir = j.engine.paths.documentsDir();
    const auto failure = [&j] { j.pauseAndShowQuickMessageFast("Error saving game."); };
    if (!prepareSave(dir, j.engine.log)) return failure();
    for (const SaveFile& f : saveFiles())
        if (saveData(j.engine, j.store.get(f.key), f.fileName) == failed) {
            discardStagedSave(dir);
            return failure();
        }
    if (!commitSave(dir, j.engine.log)) return failure();
    j.pauseAndShowQuickMessageFast("Save succesful!");
}

void loadAffirmative(Journey& j) {
    const auto failure = [&j] { j.pauseAndShowQuickMessageFast("Error loading game."); };
    if (!recoverSave(j.engine.paths.documentsDir(), j.engine.log)) return failure();
    // Every file is read and checked before anything is stored, so a refused
    // file changes nothing; a missing one other than the caravan's leaves its
    // variable as it was.
    const auto& files = saveFiles();
    std::array<SaveRead, 7> reads;
    bool refused = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        reads[i] = readSaveFile(j.engine, files[i].key, files[i].fileName);
        refused = refused || reads[i].refused;
    }
    if (refused || !reads[0].value) return failure();
    for (std::size_t i = 0; i < files.size(); ++i)
        if (reads[i].value && !reads[i].value->is_null()) j.store.set(files[i].key, engine::fromJson(*reads[i].value));
    const std::optional<CaravanPose> pose = j.storedCaravan();  // checked when read
    j.setGamePausedState(true);
    j.placeCaravan(pose->x, pose->y, 0);  // resumes and stores the pose when it completes
    j.caravan.setArrowRotation(float(pose->rotation));
    j.pauseAndShowQuickMessageFast("Load succesful!");
}

void quitAffirmative(Journey& j) { j.gameOver(); }

void connectSaveLoadQuit(Journey& j) {
    const std::pair<engine::TextLabel*, void (*)(Journey&)> hooks[] = {
        {j.controls.saveLabel, saveProgress},
        {j.controls.loadLabel, loadProgrress},
        {j.controls.quitLabel, onquitButtonTap},
    };
    for (const auto& [label, action] : hooks)
        if (label) label->onTap([&j, action = action](const engine::TapEvent&) {
            action(j);
            return true;
        });
}

}  // namespace quill
