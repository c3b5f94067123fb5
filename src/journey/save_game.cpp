/*
 * Moves seven game variables between the store and their JSON files, with the same value check on
 * both sides. A save checks the values, makes the folder, takes its lock, recovers what an earlier
 * save left, stages the files and commits, in that order. A load takes the same lock, recovers,
 * collects all the reads in an array and touches the store only after the last file is accepted.
 */
#include "journey/save_game.h"

#include <array>
#include <utility>

#include "core/value_json.h"
#include "files/json_file.h"
#include "journey/save_checks.h"
#include "journey/save_files.h"

namespace quill {

SaveRead readSaveFile(const std::filesystem::path& dir, const std::string& varName, const std::string& fileName,
                      engine::Log& log) {
    const auto refuse = [&](const std::string& why) {
        log.line("Error loading save file " + fileName + ": " + why + "; kept the value as it was");
        return SaveRead{std::nullopt, true};
    };
    engine::JsonRead read = engine::readJsonFile(dir / fileName);
    // Has to come before the test for JSON, which would turn a missing file into a refusal and so
    // stop the whole load.
    if (read.fault == engine::JsonFault::missing) return {};  // no such save: nothing to say
    if (!read.json) return refuse(read.why);
    if (std::string fault = saveValueFault(varName, *read.json); !fault.empty()) return refuse(fault);
    return {std::move(read.json), false};
}

namespace {
std::string saveText(const engine::Value& value) {
    // With the default error handler, dump throws on a byte that is not UTF-8, and nothing here
    // catches it.
    return engine::toJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Every variable checked before any file is touched: a save the Load would
// refuse is no save, and the previous one is kept.
bool allSavable(const engine::Store& store, engine::Log& log) {
    for (const SaveFile& f : saveFiles())
        if (std::string fault = unsavableValueFault(f.key, store.get(f.key)); !fault.empty()) {
            log.line("Error saving file " + std::string(f.fileName) + ": " + fault + "; the previous save is kept");
            return false;
        }
    return true;
}
}  // namespace

std::string unsavableValueFault(const std::string& key, const engine::Value& value) {
    // The value is judged after a round trip through its text, so whatever writing changes, such
    // as a replaced byte, is seen as the load will see it.
    const engine::JsonRead read = engine::parseJsonText(saveText(value));
    return read.json ? saveValueFault(key, *read.json) : read.why;
}

std::string saveData(const std::filesystem::path& dir, const engine::Value& value, const std::string& fileName,
                     engine::Log& log) {
    return stageSaveFile(dir, fileName, saveText(value), log) ? "success" : "failed";
}

bool writeSave(const std::filesystem::path& dir, const engine::Store& store, engine::Log& log) {
    if (!allSavable(store, log)) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // before the lock, which lives in it
    // Held until the function returns, so recovery, staging and commit are covered by one lock.
    const engine::FolderLock lock = lockSaveFolder(dir, "saving game", log);
    if (!lock.held() || !prepareSave(dir, log)) return false;
    for (const SaveFile& f : saveFiles())
        if (saveData(dir, store.get(f.key), f.fileName, log) == "failed") {
            // If the fifth file fails, four temporaries are already there; no marker exists yet,
            // so removing them leaves the old save current.
            discardStagedSave(dir);
            return false;
        }
    return commitSave(dir, log);
}

LoadOutcome readSave(const std::filesystem::path& dir, engine::Store& store, engine::Log& log) {
    const engine::FolderLock lock = lockSaveFolder(dir, "loading game", log);
    if (!lock.held() || !recoverSave(dir, log)) return LoadOutcome::refused;
    const auto& files = saveFiles();
    std::array<SaveRead, saveFileCount> reads;
    bool refused = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Reading goes on after a refusal, so one load logs each bad file.
        reads[i] = readSaveFile(dir, files[i].key, files[i].fileName, log);
        refused = refused || reads[i].refused;
    }
    // Tested before the caravan's value: a refused caravan file is empty too and would otherwise
    // pass for no save.
    if (refused) return LoadOutcome::refused;
    if (!reads[0].value) return LoadOutcome::noSave;  // the caravan's, first of the files: no save without it
    for (std::size_t i = 0; i < files.size(); ++i)
        if (reads[i].value && !reads[i].value->is_null()) store.set(files[i].key, engine::fromJson(*reads[i].value));
    return LoadOutcome::loaded;
}

void recoverSaveAtStartUp(const std::filesystem::path& dir, engine::Log& log) {
    const engine::FolderLock lock = lockSaveFolder(dir, "checking for an interrupted save", log);
    if (lock.held()) recoverSave(dir, log);
}

}  // namespace quill
