#pragma once
// The seven save files on the disk, and how a save replaces them as one.
//
// A save first writes every file's new text to its temporary, NAME.saving,
// beside it, each flushed to the disk. Only when all seven are there does it
// write the commit marker (saveCommitMarker); that is the moment the new save
// exists. It then renames the temporaries over the files and removes the
// marker. A crash before the marker leaves the old files and some temporaries,
// which the next start removes; a crash after it leaves the marker, and the
// next start (or the next load or save) finishes the renames. Either way the
// seven files are all of the old save or all of the new one. The names and the
// content of the seven files are those older saves have, so those still load.
#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "files/folder_lock.h"

namespace quill {

struct SaveFile {
    const char* fileName;
    const char* key;  // the game variable it holds
};

// The seven files in save order: caravan, characters, gold, the potions,
// unicorns, food. Only these fixed names (and their temporaries and the
// marker) ever reach a path.
inline constexpr std::size_t saveFileCount = 7;
const std::array<SaveFile, saveFileCount>& saveFiles();

inline constexpr const char* saveCommitMarker = "saveFiles.commit";

// Two games on one documents folder take turns: each save, load and start-up
// recovery holds the advisory lock on this file (engine/files/folder_lock.h)
// from its first look at the files to its last rename. The file stays; only
// the lock on it comes and goes.
inline constexpr const char* saveLockFile = "saveFiles.lock";
// How long a game waits for the other to finish. A save holds the lock for a
// few flushes; past this the other game is stuck, and the waiting one gives up
// with its error message rather than freeze.
inline constexpr std::chrono::milliseconds saveLockPatience{1500};

// Takes the folder's lock for `action` ("saving game", "loading game", ...);
// when it is not held, logs "Error ACTION: cannot lock the documents folder: WHY".
engine::FolderLock lockSaveFolder(const std::filesystem::path& dir, const std::string& action, engine::Log& log);

std::filesystem::path temporaryOf(const std::filesystem::path& file);

// Writes `text` to the temporary of the documents file `fileName`, flushed.
// False (and a log line naming the file) when it cannot be written, or when
// the file itself is something a rename cannot replace (a directory, a FIFO).
bool stageSaveFile(const std::filesystem::path& dir, const std::string& fileName, const std::string& text,
                   engine::Log& log);

// The steps that turn seven staged temporaries into the save, in order. Each
// answers false with `why` when it fails. Exposed so that a test can stop
// after any of them, as a crash would.
struct CommitStep {
    std::string what;
    std::function<bool(std::string& why)> run;
    bool beforeRenames = false;  // the old files are still untouched when it fails
};
std::vector<CommitStep> commitSteps(const std::filesystem::path& dir);

// Runs commitSteps. A failure before the marker exists removes the
// temporaries (the old save stays as it was); a failure after it leaves the
// marker for recoverSave to finish. Logs the failure; false when the new save
// is not whole on the disk.
bool commitSave(const std::filesystem::path& dir, engine::Log& log);

// Removes the temporaries of a save that did not commit.
void discardStagedSave(const std::filesystem::path& dir);

// Brings the directory back to one whole save: finishes a committed save's
// renames, or removes the temporaries of one that never committed. False, with
// a log line, when a committed save cannot be finished (its files stay as they
// are, the marker too, so that a later start can try again).
bool recoverSave(const std::filesystem::path& dir, engine::Log& log);

// Before a new save: recoverSave, and when a committed save cannot be
// finished, gives it up (marker and temporaries removed) so that the new save
// starts from a clean directory. Makes the directory when it is missing.
// False (logged) when a leftover marker cannot be removed: a save then must
// not stage, since a crash would roll its half-written files forward.
bool prepareSave(const std::filesystem::path& dir, engine::Log& log);

}  // namespace quill
