#include "journey/journey_save_load.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "core/value_json.h"
#include "dialogs/dialogs.h"
#include "journey/journey.h"

namespace quill {

namespace {
using nlohmann::json;
const std::string success = "success", failed = "failed";

// --- What each file must hold. A check answers "" or the fault in words. ---

enum class Kind { number, boolean, text };

bool holds(const json& j, Kind k) {
    switch (k) {
        case Kind::number: return j.is_number();
        case Kind::boolean: return j.is_boolean();
        case Kind::text: return j.is_string();
    }
    return false;
}

const char* kindName(Kind k) { return k == Kind::number ? "number" : k == Kind::boolean ? "boolean" : "text"; }

std::string checkRecord(const json& j, std::initializer_list<std::pair<const char*, Kind>> fields,
                        const std::string& what) {
    if (!j.is_object()) return what + " is not an object";
    for (const auto& [name, kind] : fields) {
        auto it = j.find(name);
        if (it == j.end()) return what + " has no \"" + name + "\"";
        if (!holds(*it, kind)) return what + ": \"" + name + "\" is not a " + kindName(kind);
    }
    return "";
}

std::string checkCaravan(const json& j) {
    return checkRecord(j, {{"x", Kind::number}, {"y", Kind::number}, {"rotation", Kind::number}}, "the caravan");
}

std::string checkCharacters(const json& j) {
    if (!j.is_array()) return "the party is not a list";
    if (j.size() != 5) return "the party holds " + std::to_string(j.size()) + " heroines, not 5";
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string fault = checkRecord(j[i],
                                        {{"name", Kind::text}, {"isAlive", Kind::boolean}, {"HP", Kind::number},
                                         {"maxHP", Kind::number}, {"MP", Kind::number}, {"maxMP", Kind::number},
                                         {"isCursed", Kind::boolean}},
                                        "heroine " + std::to_string(i + 1));
        if (!fault.empty()) return fault;
    }
    return "";
}

std::string checkNumber(const json& j) { return j.is_number() ? "" : "the value is not a number"; }

std::string checkUnicorns(const json& j) {
    if (j.is_null()) return "";  // saved before the journey first handed over
    if (!j.is_array()) return "the unicorns are not a list";
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string fault = checkRecord(j[i], {{"id", Kind::number}, {"hp", Kind::number}, {"alive", Kind::boolean}},
                                        "unicorn " + std::to_string(i + 1));
        if (!fault.empty()) return fault;
    }
    return "";
}

std::string checkFor(const std::string& key, const json& j) {
    if (key == "caravan") return checkCaravan(j);
    if (key == "characters") return checkCharacters(j);
    if (key == "unicorns") return checkUnicorns(j);
    if (key == "gold" || key == "HPpotions" || key == "MPpotions" || key == "KGofFood") return checkNumber(j);
    return "";
}

std::string writeFailure(engine::Log& log, const std::string& fileName, const std::string& why) {
    log.line("Error saving file " + fileName + ": " + why);
    return failed;
}

std::string refuse(engine::Log& log, const std::string& fileName, const std::string& why) {
    log.line("Error loading save file " + fileName + ": " + why + "; kept the value as it was");
    return failed;
}

// --- The journey's side. ---

void ask(Journey& j, SaveLoadAction action, void (*onYes)(Journey&)) {
    j.setGamePausedState(true);
    j.game.dialogs->AlertBox("", saveLoadQuestion(action, j.language()), j.guarded([&j, onYes] { onYes(j); }),
                             j.guarded([&j] { j.unPauseGame(); }));
}
}  // namespace

const std::array<SaveFile, 7>& saveFiles() {
    static const std::array<SaveFile, 7> files{{
        {"saveCaravanFile.json", "caravan"},
        {"saveChacartersFile.json", "characters"},  // the game's own spelling of the file
        {"saveGoldFile.json", "gold"},
        {"saveHPpotionsFile.json", "HPpotions"},
        {"saveMPpotionsFile.json", "MPpotions"},
        {"saveUnicornsFile.json", "unicorns"},
        {"saveKGofFoodFile.json", "KGofFood"},
    }};
    return files;
}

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
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(engine.paths.documentsDir(), ec);
    const fs::path target = engine.paths.document(fileName);
    fs::path temp = target;
    temp += ".saving";
    // A name with bytes that are not UTF-8 is written with U+FFFD rather than failing.
    const std::string text = engine::toJson(value).dump(-1, ' ', false, json::error_handler_t::replace);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return writeFailure(engine.log, fileName, "cannot open " + temp.filename().string());
    out << text;
    out.close();
    if (out.fail()) {
        fs::remove(temp, ec);
        return writeFailure(engine.log, fileName, "the write did not complete");
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return writeFailure(engine.log, fileName, ec.message());
    }
    return success;
}

std::string loadData(engine::Engine& engine, const std::string& varName, const std::string& fileName) {
    const std::filesystem::path path = engine.paths.document(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return failed;  // no such save: nothing to say
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed;
    std::stringstream text;
    text << in.rdbuf();
    json j;
    try {
        j = json::parse(text.str());
    } catch (const json::parse_error& e) {
        return refuse(engine.log, fileName, std::string("not valid JSON (") + e.what() + ")");
    }
    if (std::string fault = checkFor(varName, j); !fault.empty()) return refuse(engine.log, fileName, fault);
    if (!j.is_null()) engine.store.set(varName, engine::fromJson(j));
    return success;
}

void saveProgress(Journey& j) { ask(j, SaveLoadAction::save, saveAffirmative); }
void loadProgrress(Journey& j) { ask(j, SaveLoadAction::load, loadAffirmative); }
void onquitButtonTap(Journey& j) { ask(j, SaveLoadAction::quit, quitAffirmative); }

void saveAffirmative(Journey& j) {
    j.saveCaravan();
    const auto& files = saveFiles();
    if (saveData(j.engine, j.store.get(files[0].key), files[0].fileName) == failed) {
        j.pauseAndShowQuickMessageFast("Error saving game.");
        return;
    }
    for (std::size_t i = 1; i + 1 < files.size(); ++i) saveData(j.engine, j.store.get(files[i].key), files[i].fileName);
    // A failed last file shows nothing: the game stays paused until resumed.
    if (saveData(j.engine, j.store.get(files.back().key), files.back().fileName) == success)
        j.pauseAndShowQuickMessageFast("Save succesful!");
}

void loadAffirmative(Journey& j) {
    const auto& files = saveFiles();
    if (loadData(j.engine, files[0].key, files[0].fileName) == failed) {
        j.pauseAndShowQuickMessageFast("Error loading game.");
        return;
    }
    // A missing or refused file leaves its variable as it was.
    for (std::size_t i = 1; i < files.size(); ++i) loadData(j.engine, files[i].key, files[i].fileName);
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
