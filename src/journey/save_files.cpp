/*
 * Replaces the seven save files as one unit, so that an interruption leaves a save that can be
 * finished or dropped. prepareSave clears up what an earlier save left, stageSaveFile writes each
 * new text to a temporary, and commitSave writes a marker and renames the temporaries into place.
 * The marker is the turning point: without it recoverSave throws temporaries away, with it
 * recoverSave finishes the renames. All seven files must be staged before commitSave, since a
 * missing temporary stops the renames partway.
 */
#include "journey/save_files.h"

#include <nlohmann/json.hpp>

#include "files/durable_file.h"
#include "game/store_keys.h"

namespace quill {

namespace fs = std::filesystem;

namespace {

// Looks at the entry itself without following links, so a dangling link still counts as present.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// What stands at `p`, in words, when a rename cannot put a file there; "" when it can.
std::string obstacleAt(const fs::path& p) {
    // Checked while staging, so an obstacle is found before any file has been replaced.
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(p, ec);
    switch (s.type()) {
        case fs::file_type::not_found:
        case fs::file_type::regular:
        case fs::file_type::symlink: return "";  // a rename replaces the link itself
        case fs::file_type::directory: return "a directory is in its place";
        case fs::file_type::fifo: return "a FIFO is in its place";
        default: return ec ? ec.message() : "something other than a file is in its place";
    }
}

// Removes every temporary; answers how many there were.
int removeTemporaries(const fs::path& dir) {
    int removed = 0;
    for (const SaveFile& f : saveFiles()) {
        const fs::path temp = temporaryOf(dir / f.fileName);
        if (!present(temp)) continue;
        std::error_code ec;
        // A failed removal is ignored and still counted.
        fs::remove(temp, ec);
        ++removed;
    }
    return removed;
}

bool removeMarker(const fs::path& dir, std::string& why) {
    std::error_code ec;
    // A marker that is already gone is no error: remove sets ec only on a real failure.
    fs::remove(dir / saveCommitMarker, ec);
    if (ec) why = "cannot remove " + std::string(saveCommitMarker) + ": " + ec.message();
    return !ec;
}

// Only its existence counts; the names say to a reader what it stands for.
std::string markerText() {
    nlohmann::json names = nlohmann::json::array();
    for (const SaveFile& f : saveFiles()) names.push_back(f.fileName);
    return nlohmann::json{{"committed", names}}.dump() + "\n";
}

}  // namespace

const std::array<SaveFile, saveFileCount>& saveFiles() {
    static const std::array<SaveFile, saveFileCount> files{{
        {"saveCaravanFile.json", keys::caravan},
        {"saveChacartersFile.json", keys::characters},  // the game's own spelling of the file
        {"saveGoldFile.json", keys::gold},
        {"saveHPpotionsFile.json", keys::HPpotions},
        {"saveMPpotionsFile.json", keys::MPpotions},
        {"saveUnicornsFile.json", keys::unicorns},
        {"saveKGofFoodFile.json", keys::KGofFood},
    }};
    return files;
}

// The lock is returned even when it was not obtained, so the caller must test held() before
// touching the folder.
engine::FolderLock lockSaveFolder(const fs::path& dir, const std::string& action, engine::Log& log) {
    engine::FolderLock lock = engine::FolderLock::acquire(dir / saveLockFile, saveLockPatience);
    if (!lock.held()) log.line("Error " + action + ": cannot lock the documents folder: " + lock.why());
    return lock;
}

fs::path temporaryOf(const fs::path& file) {
    fs::path temp = file;
    // Appends to the name itself, giving "saveGoldFile.json.saving". The temporary thus lies in
    // the same folder as its target, and the rename stays within one directory.
    temp += ".saving";
    return temp;
}

bool stageSaveFile(const fs::path& dir, const std::string& fileName, const std::string& text, engine::Log& log) {
    std::string why = obstacleAt(dir / fileName);
    if (why.empty() && engine::writeFileDurably(temporaryOf(dir / fileName), text, why)) return true;
    log.line("Error saving file " + fileName + ": " + why);
    return false;
}

// The order carries the guarantee. The temporaries' names must be on disk before the marker
// vouches for them, and the marker's name before the first rename; otherwise a crash could leave
// some files new and some old with nothing to say so. The steps flagged true come before any
// rename and can still be undone.
std::vector<CommitStep> commitSteps(const fs::path& dir) {
    std::vector<CommitStep> steps;
    const auto sync = [dir](std::string& why) { return engine::syncDirectory(dir, why); };
    steps.push_back({"flush the temporaries' names", sync, true});
    steps.push_back({"write the commit marker",
                     [dir](std::string& why) {
                         return engine::writeFileDurably(dir / saveCommitMarker, markerText(), why);
                     },
                     true});
    steps.push_back({"flush the marker's name", sync, true});
    for (const SaveFile& f : saveFiles()) {
        const fs::path file = dir / f.fileName;
        steps.push_back({std::string("rename the temporary of ") + f.fileName, [file](std::string& why) {
                             std::error_code ec;
                             fs::rename(temporaryOf(file), file, ec);
                             if (ec) why = ec.message();
                             return !ec;
                         }});
    }
    // The renames must be on disk before the marker goes, or a crash could lose a rename together
    // with the marker needed to repeat it.
    steps.push_back({"flush the renamed names", sync});
    steps.push_back({"remove the commit marker", [dir](std::string& why) { return removeMarker(dir, why); }});
    return steps;
}

bool commitSave(const fs::path& dir, engine::Log& log) {
    const std::vector<CommitStep> steps = commitSteps(dir);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::string why;
        if (steps[i].run(why)) continue;
        log.line("Error saving game: cannot " + steps[i].what + ": " + why);
        if (i == steps.size() - 1) return true;  // every file is new; recoverSave removes the marker later
        // Without the marker the temporaries are only leftovers; while it stays
        // (it cannot be removed) they stay too, whole, for recoverSave to finish.
        if (steps[i].beforeRenames && removeMarker(dir, why)) discardStagedSave(dir);
        return false;
    }
    return true;
}

void discardStagedSave(const fs::path& dir) { removeTemporaries(dir); }

// Can be repeated after another interruption: files already renamed have no temporary and are
// skipped, and the marker goes last. False means that the marker may still be there and the save
// is unfinished.
bool recoverSave(const fs::path& dir, engine::Log& log) {
    if (!present(dir / saveCommitMarker)) {
        if (removeTemporaries(dir) > 0) log.line("Removed the temporary files of a save that did not complete");
        return true;
    }
    for (const SaveFile& f : saveFiles()) {
        const fs::path file = dir / f.fileName;
        if (!present(temporaryOf(file))) continue;  // renamed before the interruption
        std::error_code ec;
        fs::rename(temporaryOf(file), file, ec);
        if (ec) {
            log.line("Error finishing an interrupted save: cannot replace " + std::string(f.fileName) + ": " +
                     ec.message());
            return false;
        }
    }
    std::string why;
    if (!engine::syncDirectory(dir, why) || !removeMarker(dir, why)) {
        log.line("Error finishing an interrupted save: " + why);
        return false;
    }
    log.line("Finished a save that had been interrupted");
    return true;
}

bool prepareSave(const fs::path& dir, engine::Log& log) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (recoverSave(dir, log)) return true;
    std::string why;
    // The marker must go before the temporaries. In the other order a crash between the two would
    // leave a marker vouching for an incomplete set. If it cannot be removed, no new save may be
    // staged beneath it.
    if (!removeMarker(dir, why)) {
        log.line("Error saving game: " + why);
        return false;
    }
    discardStagedSave(dir);
    log.line("Gave up the interrupted save; the new save replaces it");
    return true;
}

}  // namespace quill
