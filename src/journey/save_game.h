#pragma once
// The seven game variables as one save, between the store and the documents
// directory: written all or nothing (save_files.h), read back all or nothing
// (every file read and checked, save_checks.h, before any is stored). The
// journey's Save and Load answers are these plus their messages.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/store.h"

namespace quill {

// One save file as read for a load (loadData without the storing, which
// readSave does once all seven are accepted): `value` holds the checked JSON, or is
// empty when the file is missing (`refused` false) or refused (`refused` true,
// with one log line naming the file and the fault).
struct SaveRead {
    std::optional<nlohmann::json> value;
    bool refused = false;
};
SaveRead readSaveFile(const std::filesystem::path& dir, const std::string& varName, const std::string& fileName,
                      engine::Log& log);

// Writes `value` as JSON to the temporary of the file `fileName` (one of
// saveFiles()) in `dir`; commitSave then puts the seven in place. "success",
// or "failed" (logged) when it cannot be written. A text with bytes that are
// not UTF-8 is written with U+FFFD rather than failing.
std::string saveData(const std::filesystem::path& dir, const engine::Value& value, const std::string& fileName,
                     engine::Log& log);

// "" when a save writes `value` as the file of the game variable `key` in a
// form its own Load accepts; else the fault, in the words of the Load's check
// (save_checks.h), since it is that very check run on the text to be written.
std::string unsavableValueFault(const std::string& key, const engine::Value& value);

// Writes the seven variables of `store` to `dir` as one save, holding the
// folder's lock (save_files.h). False (logged) when the lock is not had, when
// any variable holds what the Load would refuse (nothing is written then), or
// when any file cannot be written; the previous save is then left whole.
bool writeSave(const std::filesystem::path& dir, const engine::Store& store, engine::Log& log);

enum class LoadOutcome {
    loaded,   // every file present was stored; a missing one left its variable as it was
    noSave,   // no caravan file: nothing changed
    refused,  // a file was refused, or an interrupted save could not be finished: nothing changed
};
// Holding the folder's lock, finishes or undoes an interrupted save, then reads
// the seven files into `store`, storing nothing unless every file present is
// accepted. Without the lock (another game keeps it) nothing is read: refused.
LoadOutcome readSave(const std::filesystem::path& dir, engine::Store& store, engine::Log& log);

// At the start of the game: recoverSave under the folder's lock. When another
// game keeps the lock, its save may be under way, so nothing is touched (the
// next save or load recovers under the lock in its turn).
void recoverSaveAtStartUp(const std::filesystem::path& dir, engine::Log& log);

}  // namespace quill
