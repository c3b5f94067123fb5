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
    if (read.fault == engine::JsonFault::missing) return {};  // no such save: nothing to say
    if (!read.json) return refuse(read.why);
    if (std::string fault = saveValueFault(varName, *read.json); !fault.empty()) return refuse(fault);
    return {std::move(read.json), false};
}

std::string saveData(const std::filesystem::path& dir, const engine::Value& value, const std::string& fileName,
                     engine::Log& log) {
    const std::string text = engine::toJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return stageSaveFile(dir, fileName, text, log) ? "success" : "failed";
}

bool writeSave(const std::filesystem::path& dir, const engine::Store& store, engine::Log& log) {
    if (!prepareSave(dir, log)) return false;
    for (const SaveFile& f : saveFiles())
        if (saveData(dir, store.get(f.key), f.fileName, log) == "failed") {
            discardStagedSave(dir);
            return false;
        }
    return commitSave(dir, log);
}

LoadOutcome readSave(const std::filesystem::path& dir, engine::Store& store, engine::Log& log) {
    if (!recoverSave(dir, log)) return LoadOutcome::refused;
    const auto& files = saveFiles();
    std::array<SaveRead, saveFileCount> reads;
    bool refused = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        reads[i] = readSaveFile(dir, files[i].key, files[i].fileName, log);
        refused = refused || reads[i].refused;
    }
    if (refused) return LoadOutcome::refused;
    if (!reads[0].value) return LoadOutcome::noSave;  // the caravan's, first of the files: no save without it
    for (std::size_t i = 0; i < files.size(); ++i)
        if (reads[i].value && !reads[i].value->is_null()) store.set(files[i].key, engine::fromJson(*reads[i].value));
    return LoadOutcome::loaded;
}

}  // namespace quill
