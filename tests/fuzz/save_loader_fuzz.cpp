// The save loader against any bytes: the seven save files (and the leftovers
// of an interrupted save) hold whatever the input says; the save is loaded,
// saved again, loaded again, and the two loads must agree. A refused load must
// leave the store as it was, and no load may leave a temporary or a marker.
//
// A NUL byte in a save file read (no marker, so no temporary replaces it) must
// fail the load. Then part 14, when there is one, is a driver `set` ("KEY
// JSON") applied before the save, which can put any value, at or past every
// limit, in any variable: the save must then either refuse and leave every
// file as it was, or write what loads back as it was.
//
// The input: one byte of flags, then parts separated by 0xFF (a byte no JSON
// text holds). Part i (0 to 6) is the text of save file i, part 7 + i the text
// of its temporary; flag bit i (0 to 6) makes that temporary, bit 7 the commit
// marker. A part past the end of the input leaves its file out.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/store.h"
#include "core/value_json.h"
#include "files/json_file.h"
#include "fuzz/fuzz_support.h"
#include "journey/save_files.h"
#include "journey/save_game.h"

namespace {

namespace fs = std::filesystem;
using quill::saveFiles;

// Each save flushes its files; removed when the run ends.
struct WorkDir {
    fs::path path = fuzzsupport::scratchDir("save-fuzz");
    ~WorkDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& workDir() {
    static const WorkDir dir;
    return dir.path;
}

// A whole game's seven variables; `n` tells two such stores apart.
void fill(engine::Store& store, double n) {
    store.set("caravan", engine::makeRecord({{"x", 100 + n}, {"y", 200.5}, {"rotation", 45}}));
    engine::ListPtr party = engine::makeList();
    for (const char* name : {"Iris", "Rose", "Lily", "Lilac", "Viera"})
        party->push_back(engine::makeRecord({{"name", name}, {"isAlive", true}, {"HP", 100 - n}, {"maxHP", 100},
                                             {"MP", 100}, {"maxMP", 100}, {"isCursed", false}}));
    store.set("characters", party);
    store.set("gold", 4000 + n);
    store.set("HPpotions", 5 + n);
    store.set("MPpotions", 4 + n);
    store.set("unicorns", engine::makeList({engine::makeRecord({{"id", 1 + n}, {"hp", 99.5}, {"alive", true}})}));
    store.set("KGofFood", 25 + n);
}

std::vector<nlohmann::json> snapshot(const engine::Store& store) {
    std::vector<nlohmann::json> out;
    for (const auto& f : saveFiles()) out.push_back(engine::toJson(store.get(f.key)));
    return out;
}

void require(bool holds, const char* what) { fuzzsupport::require("save loader fuzz", holds, what); }

// The lock file stays between games; only the lock on it comes and goes.
bool leftovers() {
    for (const auto& e : fs::directory_iterator(workDir()))
        if (e.path().extension() != ".json" && e.path().filename() != quill::saveLockFile) return true;
    return false;
}

// Every file of the folder with its content.
std::map<std::string, std::string> folderContent() {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(workDir())) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

std::vector<std::string> splitParts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0xFF) parts.emplace_back();
        else parts.back().push_back(char(data[i]));
    }
    return parts;
}

// Whether a save file the load reads holds a NUL byte.
bool nulInARead(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || (data[0] & 0x80)) return false;  // a commit may put temporaries in their place
    const std::vector<std::string> parts = splitParts(data, size);
    for (std::size_t i = 0; i < saveFiles().size() && i < parts.size(); ++i)
        if (parts[i].find('\0') != std::string::npos) return true;
    return false;
}

// The driver's `set` of part 14, as the driver does it; false when there is none
// or its text is refused.
bool applySet(const std::uint8_t* data, std::size_t size, engine::Store& store) {
    const std::vector<std::string> parts = splitParts(data, size);
    if (size == 0 || parts.size() <= 2 * saveFiles().size()) return false;
    const std::string& set = parts[2 * saveFiles().size()];
    const std::size_t blank = set.find(' ');
    if (blank == std::string::npos) return false;
    const engine::JsonRead read = engine::parseJsonText(set.substr(blank + 1));
    if (!read.json) return false;
    store.set(set.substr(0, blank), engine::fromJson(*read.json));
    return true;
}

void writeInput(const std::uint8_t* data, std::size_t size) {
    fs::remove_all(workDir());
    fs::create_directories(workDir());
    if (size == 0) return;
    const std::uint8_t flags = data[0];
    const std::vector<std::string> parts = splitParts(data, size);
    const std::size_t files = saveFiles().size();
    for (std::size_t i = 0; i < files; ++i) {
        const fs::path file = workDir() / saveFiles()[i].fileName;
        if (i < parts.size()) std::ofstream(file, std::ios::binary) << parts[i];
        if (flags & (1u << i))
            std::ofstream(quill::temporaryOf(file), std::ios::binary) << (files + i < parts.size() ? parts[files + i] : "");
    }
    if (flags & 0x80) std::ofstream(workDir() / quill::saveCommitMarker) << "{}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeInput(data, size);
    engine::Log log;
    log.setEcho(false);

    engine::Store store;
    fill(store, 0);
    const std::vector<nlohmann::json> before = snapshot(store);
    const quill::LoadOutcome outcome = quill::readSave(workDir(), store, log);
    const std::vector<nlohmann::json> loaded = snapshot(store);
    if (outcome != quill::LoadOutcome::loaded) require(loaded == before, "a load that failed changed the store");
    require(!leftovers(), "a load left a temporary or the marker behind");
    if (nulInARead(data, size)) require(outcome == quill::LoadOutcome::refused, "a file with a NUL byte loaded");

    const bool set = applySet(data, size, store);
    const std::map<std::string, std::string> folder = folderContent();
    const bool saved = quill::writeSave(workDir(), store, log);
    require(saved || set, "a save of what a load accepted failed");
    if (!saved) {
        require(folderContent() == folder, "a save that failed changed the folder");
        return 0;
    }
    engine::Store again;
    fill(again, 1);
    require(quill::readSave(workDir(), again, log) == quill::LoadOutcome::loaded, "a save does not load back");
    require(snapshot(again) == snapshot(store), "what loads back is not what was saved");
    return 0;
}
