// Save, Load and Quit in the journey, through the real files of a fresh
// documents directory: the questions, the files' content, the round trip, and
// files that are missing, broken or of the wrong kind.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/value_json.h"
#include "dialogs/dialogs.h"
#include "journey/journey_fixture.h"
#include "journey/journey_save_load.h"
#include "journey/random_events.h"
#include "journey/save_game.h"
#include "journey/stamina.h"

namespace journeytest {
namespace {

using nlohmann::json;

class SaveLoadTest : public JourneyTest {
protected:
    void answer(const char* action, const char* mark) {
        tapText(action);
        tapText(mark);
    }
    void save() { answer("Save", "✔"); }
    void load() { answer("Load", "✔"); }

    std::filesystem::path file(const std::string& name) { return documents / name; }
    std::string readFile(const std::string& name) {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << text;
    }
    json readJson(const std::string& name) { return json::parse(readFile(name)); }
    std::string logText() {
        std::string all;
        for (auto& l : eng().log.takeRecent()) all += l + "\n";
        return all;
    }
    bool paused() { return store().get("gamePaused").isTrue(); }
};

TEST(SaveLoadQuestions, InTheThreeLanguagesAndOtherwiseUnknown) {
    using quill::SaveLoadAction;
    struct Case {
        SaveLoadAction action;
        const char* language;
        const char* question;
    } cases[] = {
        {SaveLoadAction::save, "English", "Save Game?"},
        {SaveLoadAction::save, "Japanese", "ゲーム保存しますか？"},
        {SaveLoadAction::save, "Spanish", "Guarder Juego?"},
        {SaveLoadAction::load, "English", "Load Game?"},
        {SaveLoadAction::load, "Japanese", "ゲームロードしますか？"},
        {SaveLoadAction::load, "Spanish", "Cargar Juego?"},
        {SaveLoadAction::quit, "English", "Quit Game?"},
        {SaveLoadAction::quit, "Japanese", "ゲーム終了しますか？"},
        {SaveLoadAction::quit, "Spanish", "Dejar el juego?"},
        {SaveLoadAction::save, "French", "unknown langauge"},
        {SaveLoadAction::quit, "", "unknown langauge"},
    };
    for (const Case& c : cases) EXPECT_EQ(quill::saveLoadQuestion(c.action, c.language), c.question) << c.language;
}

TEST_F(SaveLoadTest, TheFilesHoldTheTable) {
    enterJourney();
    std::filesystem::remove_all(documents);  // made again by the save
    tapText("Save");
    EXPECT_TRUE(paused());
    ASSERT_NE(findText("Save Game?"), nullptr);
    tapText("✔");
    waitForPrint();
    EXPECT_EQ(app.console().grid().rows()[0].substr(0, 16), "Save succesful!.");

    const quill::CaravanPose pose = journey().pose();
    const json caravan = readJson("saveCaravanFile.json");
    EXPECT_EQ(caravan, (json{{"x", double(pose.x)}, {"y", double(pose.y)}, {"rotation", pose.rotation}}));
    const json party = readJson("saveChacartersFile.json");
    ASSERT_TRUE(party.is_array());
    ASSERT_EQ(party.size(), 5u);
    const char* names[] = {"Iris", "Rose", "Lily", "Lilac", "Viera"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(party[i], (json{{"name", names[i]}, {"isAlive", true}, {"HP", 100}, {"maxHP", 100}, {"MP", 100},
                                  {"maxMP", 100}, {"isCursed", false}}));
    const std::pair<const char*, const char*> numbers[] = {
        {"saveGoldFile.json", "gold"}, {"saveHPpotionsFile.json", "HPpotions"},
        {"saveMPpotionsFile.json", "MPpotions"}, {"saveKGofFoodFile.json", "KGofFood"}};
    for (auto& [name, key] : numbers) EXPECT_EQ(readJson(name), json(number(key))) << name;
    EXPECT_EQ(readFile("saveUnicornsFile.json"), "null") << "the journey has not handed over yet";

    std::size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(documents)) {
        if (e.path().filename() == quill::saveLockFile) continue;  // stays; only the lock on it goes
        ++files;
        EXPECT_EQ(e.path().extension(), ".json") << "no temporary file is left: " << e.path();
    }
    EXPECT_EQ(files, 7u);
}

TEST_F(SaveLoadTest, ALoadGivesBackWhatARobberyTookAndPutsTheCaravanBack) {
    enterJourney();
    placeCaravan(400, 700, 30);
    tick();
    save();
    tapContinue();
    const quill::CaravanPose saved = journey().pose();
    ASSERT_NEAR(saved.rotation, 30, 1e-9);

    force({1, 750});  // a robbery of gold, 750 grams
    quill::robberyEvent(journey());
    tapContinue();
    ASSERT_EQ(number("gold"), 3000 - 750);
    store().set("HPpotions", 0);
    journey().steer(200);
    journey().placeCaravan(1200, 300, 0);
    frames(2);
    journey().travel.setDays(4);

    load();
    EXPECT_EQ(number("gold"), 3000);
    EXPECT_EQ(number("HPpotions"), 5);
    EXPECT_EQ(journey().travel.days(), 4) << "the days are not saved";
    frames(2);
    const quill::CaravanPose now = journey().pose();
    EXPECT_FLOAT_EQ(float(now.x), float(saved.x));
    EXPECT_FLOAT_EQ(float(now.y), float(saved.y));
    EXPECT_NEAR(now.rotation, 30, 1e-4);
    EXPECT_FALSE(paused()) << "the placement resumes the game";
    EXPECT_TRUE(continueVisible()) << "while the message stays until Continue";
    EXPECT_NE(consoleText().find("Load succesful!."), std::string::npos);
}

// A browser keeps the documents only when told of each write: every save that
// wrote files says so once, a declined question or a load does not.
TEST_F(SaveLoadTest, ASaveTellsThePlatformOnceAfterItsFiles) {
    enterJourney();
    answer("Save", "✘");
    EXPECT_EQ(backend.documentWrites(), 0);
    save();
    tapContinue();
    EXPECT_EQ(backend.documentWrites(), 1);
    load();
    tapContinue();
    EXPECT_EQ(backend.documentWrites(), 1);
    save();
    EXPECT_EQ(backend.documentWrites(), 2);
}

TEST_F(SaveLoadTest, JapaneseNamesPassThroughUnchanged) {
    enterJourney("normal", "Japanese");
    (*heroine(1))["name"] = "ひかり";
    (*heroine(5))["name"] = "星野 Viera";
    tapText("Save");
    ASSERT_NE(findText("ゲーム保存しますか？"), nullptr);
    tapText("✔");
    EXPECT_NE(readFile("saveChacartersFile.json").find("\"name\":\"ひかり\""), std::string::npos)
        << "written as UTF-8, not escaped";
    tapContinue();
    (*heroine(1))["name"] = "x";
    answer("Load", "✔");
    EXPECT_EQ(heroine(1)->at("name").text(), "ひかり");
    EXPECT_EQ(heroine(5)->at("name").text(), "星野 Viera");
}

TEST_F(SaveLoadTest, UnicornsRoundTripOnceHandedOver) {
    enterJourney();
    store().set("unicorns", engine::makeList({engine::makeRecord({{"id", 1}, {"hp", 97.25}, {"alive", true}}),
                                              engine::makeRecord({{"id", 2}, {"hp", 0}, {"alive", false}})}));
    save();
    tapContinue();
    EXPECT_EQ(readJson("saveUnicornsFile.json"),
              json::parse(R"([{"id":1,"hp":97.25,"alive":true},{"id":2,"hp":0,"alive":false}])"));
    store().set("unicorns", engine::Value());
    load();
    engine::ListPtr loaded = store().get("unicorns").list();
    ASSERT_TRUE(loaded && loaded->size() == 2);
    EXPECT_EQ((*loaded)[0].field("hp").number(), 97.25);
    EXPECT_FALSE((*loaded)[1].field("alive").boolean(true));
}

TEST_F(SaveLoadTest, ANullUnicornFileLeavesUnicornsAbsent) {
    enterJourney();
    save();
    tapContinue();
    ASSERT_EQ(readFile("saveUnicornsFile.json"), "null");
    load();
    EXPECT_TRUE(store().get("unicorns").isAbsent());
    EXPECT_EQ(logText().find("Error loading save file"), std::string::npos);
}

// What the store holds of the seven variables, as JSON, to tell whether a load changed any.
std::vector<json> savedVariables(engine::Store& store) {
    std::vector<json> out;
    for (const auto& f : quill::saveFiles()) out.push_back(engine::toJson(store.get(f.key)));
    return out;
}

// A value nested `depth` arrays deep.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// What a file is made into: its saved text and the JSON of it give the new
// text, or `make` puts something else at its path; `fault` is expected in the
// log line that names the file ("" when any reason will do).
struct Corruption {
    const char* name;
    std::string (*text)(const std::string& key, const std::string& saved, json j);
    void (*make)(const std::filesystem::path& file);
    const char* fault;
};

std::string truncated(const std::string&, const std::string& saved, json) {
    std::string half = saved.substr(0, saved.size() / 2);
    return json::accept(half) ? "" : half;  // "3000" cut to "30" would still be a number
}

std::string wrongType(const std::string& key, const std::string&, json) {
    if (key == "caravan") return "[1,2,3]";
    if (key == "characters") return "{}";
    if (key == "unicorns") return "7";
    return "\"3000\"";
}

// One value out of the range the game keeps it in, in each file.
std::string outOfRange(const std::string& key, const std::string&, json j) {
    if (key == "caravan") return (j["x"] = 1e300, j).dump();
    if (key == "characters") return (j[1]["HP"] = -5, j).dump();
    if (key == "unicorns") return R"([{"id":1,"hp":1e29,"alive":true}])";
    if (key == "gold") return "1e308";
    if (key == "HPpotions") return "-1";
    if (key == "MPpotions") return "2.5";
    return "1e309";  // too large for a double at all
}

// A number no double can hold, in a field of each file where a number goes.
std::string tooLargeForADouble(const std::string& key, const std::string&, json j) {
    const double mark = 123456789.5;
    if (key == "caravan") j["y"] = mark;
    else if (key == "characters") j[4]["MP"] = mark;
    else if (key == "unicorns") j[0]["hp"] = mark;
    else j = mark;
    std::string text = j.dump();
    return text.replace(text.find("123456789.5"), 11, "1e309");
}

// The saved text, then a NUL byte and garbage: the library alone would read the
// text before the NUL and stop there.
std::string nulThenGarbage(const std::string&, const std::string& saved, json) {
    return saved + std::string(1, '\0') + "this is not JSON {{{";
}

// An extra field or element 100,000 levels deep, where a save may carry one.
std::string deep(const std::string& key, const std::string&, json j) {
    const std::string extra = nested(100000);
    if (key == "caravan") return "{\"extra\":" + extra + "," + j.dump().substr(1);
    if (key == "characters") return "[{\"extra\":" + extra + "," + j.dump().substr(2);
    if (key == "unicorns") return "[" + extra + "]";
    return extra;
}

void directoryInPlace(const std::filesystem::path& file) { std::filesystem::create_directories(file / "in-the-way"); }
void fifoInPlace(const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }
void deviceInPlace(const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }
void danglingLink(const std::filesystem::path& file) { std::filesystem::create_symlink(file.string() + ".gone", file); }
void unreadable(const std::filesystem::path& file) {
    if (::geteuid() != 0) {
        std::ofstream(file) << "1";
        std::filesystem::permissions(file, std::filesystem::perms::none);
    } else {
        // Root reads past any permission; this regular file fails on its first read.
        std::filesystem::create_symlink("/proc/self/mem", file);
    }
}

// Every one of the seven files, damaged in each of these ways, is refused with
// a log line naming it, the load says "Error loading game." and changes
// nothing, and the game goes on.
TEST_F(SaveLoadTest, ADamagedFileStopsTheWholeLoad) {
    const Corruption corruptions[] = {
        {"truncated", truncated, nullptr, "not valid JSON"},
        {"wrong type", wrongType, nullptr, "not a"},
        {"out of range", outOfRange, nullptr, ""},
        {"too large for a double", tooLargeForADouble, nullptr, "a number out of range"},
        {"deep", deep, nullptr, "nested deeper than"},
        {"NUL byte", nulThenGarbage, nullptr, "a NUL byte"},
        {"directory", nullptr, directoryInPlace, "a directory, not a file"},
        {"FIFO", nullptr, fifoInPlace, "a FIFO, not a file"},
        {"device", nullptr, deviceInPlace, "a device, not a file"},
        {"dangling link", nullptr, danglingLink, "a link to nothing"},
        {"unreadable", nullptr, unreadable, ""},
    };
    enterJourney();
    store().set("unicorns", engine::makeList({engine::makeRecord({{"id", 1}, {"hp", 50}, {"alive", true}})}));
    save();
    tapContinue();
    std::map<std::string, std::string> saved;
    for (const auto& f : quill::saveFiles()) saved[f.fileName] = readFile(f.fileName);

    for (const auto& f : quill::saveFiles()) {
        for (const Corruption& c : corruptions) {
            SCOPED_TRACE(std::string(f.fileName) + ", " + c.name);
            for (const auto& [name, text] : saved) {
                std::filesystem::remove_all(file(name));
                writeFile(name, text);
            }
            std::filesystem::remove(file(f.fileName));
            if (c.make) c.make(file(f.fileName));
            else writeFile(f.fileName, c.text(f.key, saved[f.fileName], json::parse(saved[f.fileName])));

            // What the game holds now: different from the save in every variable.
            placeCaravan(700, 500, 10);
            store().set("gold", 1234);
            store().set("HPpotions", 1);
            store().set("MPpotions", 2);
            store().set("KGofFood", 3);
            heroine(2)->at("HP") = 7;
            store().set("unicorns", engine::makeList());
            const std::vector<json> before = savedVariables(store());
            logText();

            load();
            EXPECT_EQ(scene(), "mainGameScreen");
            EXPECT_NE(consoleText().find("Error loading game."), std::string::npos) << consoleText();
            EXPECT_EQ(savedVariables(store()), before);
            const std::string log = logText();
            EXPECT_NE(log.find(std::string("Error loading save file ") + f.fileName + ": "), std::string::npos) << log;
            EXPECT_NE(log.find(c.fault), std::string::npos) << log;
            tapContinue();
            EXPECT_FALSE(paused());
        }
    }
}

// A missing file other than the caravan's leaves its variable as it was and
// the rest loads; without the caravan's file there is no save to load.
TEST_F(SaveLoadTest, MissingFilesKeepTheOldValue) {
    enterJourney();
    store().set("KGofFood", 25);
    save();
    tapContinue();
    for (const char* missing : {"saveGoldFile.json", "saveCaravanFile.json"}) {
        SCOPED_TRACE(missing);
        save();
        tapContinue();
        std::filesystem::remove(file(missing));
        store().set("gold", 1234);
        store().set("KGofFood", 1);
        logText();
        load();
        const bool caravan = std::string(missing) == "saveCaravanFile.json";
        EXPECT_NE(consoleText().find(caravan ? "Error loading game." : "Load succesful!."), std::string::npos);
        EXPECT_EQ(number("gold"), 1234);
        EXPECT_EQ(number("KGofFood"), caravan ? 1 : 25);
        EXPECT_EQ(logText().find("Error loading save file"), std::string::npos) << "a missing file is no fault";
        tapContinue();
        store().set("KGofFood", 25);
    }
}

// The largest values the game keeps are loaded as they are.
TEST_F(SaveLoadTest, ValuesAtTheEdgesOfTheirRangesLoad) {
    enterJourney();
    save();
    tapContinue();
    writeFile("saveGoldFile.json", "9007199254740992");
    writeFile("saveHPpotionsFile.json", "0");
    writeFile("saveUnicornsFile.json", R"([{"id":2147483647,"hp":100.1,"alive":true},{"id":1,"hp":0,"alive":false}])");
    json party = readJson("saveChacartersFile.json");
    party[0]["MP"] = 0;
    party[0]["HP"] = 12.5;
    writeFile("saveChacartersFile.json", party.dump());
    writeFile("saveCaravanFile.json", R"({"x":-16777216,"y":16777216,"rotation":359.5})");
    load();
    EXPECT_NE(consoleText().find("Load succesful!."), std::string::npos) << logText();
    EXPECT_EQ(number("gold"), 9007199254740992.0);
    EXPECT_EQ(number("HPpotions"), 0);
    EXPECT_EQ(heroine(1)->at("HP").number(), 12.5);
    EXPECT_EQ(heroine(1)->at("MP").number(), 0);
    ASSERT_EQ(store().get("unicorns").list()->size(), 2u);
    const engine::RecordPtr first = store().get("unicorns").list()->front().record();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at("id").number(), 2147483647);
    EXPECT_EQ(first->at("hp").number(), 100.1);
    const engine::RecordPtr caravan = store().get("caravan").record();
    ASSERT_TRUE(caravan);
    EXPECT_EQ(caravan->at("x").number(), -16777216);
    EXPECT_EQ(caravan->at("y").number(), 16777216);
    EXPECT_EQ(caravan->at("rotation").number(), 359.5);
}

// Just past the largest exact count, in every spelling: a double reads most of
// these as 2^53 itself, which a save may hold, so only the text tells them apart.
TEST_F(SaveLoadTest, ANumberJustPastTheLimitIsRefusedWhateverItsSpelling) {
    struct Case {
        const char* fileName;
        std::string text;
    };
    std::vector<Case> cases;
    for (const char* f : {"saveGoldFile.json", "saveHPpotionsFile.json", "saveMPpotionsFile.json",
                          "saveKGofFoodFile.json"})
        for (const char* text : {"9007199254740993", "9007199254740993.0", "9.007199254740993e15",
                                 "9007199254740992.5", "9007199254740992.0", "18446744073709551617",
                                 "-9007199254740993"})
            cases.push_back({f, text});
    enterJourney();
    save();
    tapContinue();
    json party = readJson("saveChacartersFile.json");
    party[2]["maxHP"] = json::parse("9007199254740993");
    cases.push_back({"saveChacartersFile.json", party.dump()});
    cases.push_back({"saveUnicornsFile.json", R"([{"id":9007199254740993,"hp":50,"alive":true}])"});
    std::map<std::string, std::string> saved;
    for (const auto& f : quill::saveFiles()) saved[f.fileName] = readFile(f.fileName);

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " " + c.text.substr(0, 40));
        for (const auto& [name, text] : saved) writeFile(name, text);
        writeFile(c.fileName, c.text);
        store().set("gold", 1234);
        const std::vector<json> before = savedVariables(store());
        logText();
        load();
        EXPECT_NE(consoleText().find("Error loading game."), std::string::npos) << consoleText();
        EXPECT_EQ(savedVariables(store()), before);
        EXPECT_NE(logText().find(std::string("Error loading save file ") + c.fileName + ": "), std::string::npos);
        tapContinue();
    }
    for (const auto& [name, text] : saved) writeFile(name, text);
    writeFile("saveGoldFile.json", "9007199254740992");
    load();
    EXPECT_EQ(number("gold"), 9007199254740992.0) << "the limit itself, as the game writes it, loads";
}

// What the game holds that its own Load would refuse is not saved: "Error
// saving game.", a log line naming the file and the fault, the previous save
// kept whole, and it still loads.
TEST_F(SaveLoadTest, ASaveRefusesWhatItsLoadWouldRefuseAndKeepsThePreviousSave) {
    struct Case {
        const char* name;
        const char* key;
        const char* json;  // the value, as the driver's `set` takes it
        const char* fileName;
    } cases[] = {
        {"a unicorn's stamina far past 100.1", "unicorns", R"([{"id":1,"hp":20156.25,"alive":true}])",
         "saveUnicornsFile.json"},
        {"a unicorn without an id", "unicorns", R"([{"hp":50,"alive":true}])", "saveUnicornsFile.json"},
        {"gold with a fraction", "gold", "2.5", "saveGoldFile.json"},
        {"gold below 0", "gold", "-1", "saveGoldFile.json"},
        {"gold past 2^53", "gold", "9007199254740994", "saveGoldFile.json"},
        {"potions as a text", "HPpotions", R"("5")", "saveHPpotionsFile.json"},
        {"no potions at all", "MPpotions", "null", "saveMPpotionsFile.json"},
        {"food past what a double holds exactly", "KGofFood", "1e300", "saveKGofFoodFile.json"},
        {"four heroines", "characters", R"([{"name":"a","isAlive":true,"HP":1,"maxHP":1,"MP":1,"maxMP":1,"isCursed":false}])",
         "saveChacartersFile.json"},
    };
    enterJourney();
    store().set("unicorns", engine::makeList({engine::makeRecord({{"id", 1}, {"hp", 50}, {"alive", true}})}));
    store().set("gold", 777);
    save();
    tapContinue();
    std::map<std::string, std::string> previous;
    for (const auto& f : quill::saveFiles()) previous[f.fileName] = readFile(f.fileName);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().set(c.key, engine::fromJson(json::parse(c.json)));
        logText();
        save();
        EXPECT_NE(consoleText().find("Error saving game."), std::string::npos) << consoleText();
        const std::string log = logText();
        EXPECT_NE(log.find(std::string("Error saving file ") + c.fileName + ": "), std::string::npos) << log;
        for (const auto& f : quill::saveFiles()) EXPECT_EQ(readFile(f.fileName), previous[f.fileName]) << f.fileName;
        for (auto& e : std::filesystem::directory_iterator(documents))
            EXPECT_NE(e.path().extension(), ".saving") << "nothing staged: " << e.path();
        tapContinue();
        load();
        EXPECT_NE(consoleText().find("Load succesful!."), std::string::npos) << logText();
        EXPECT_EQ(number("gold"), 777);
        tapContinue();
    }
}

// Resting stops "a little over 100", at 100.1, which a save holds: from any
// stamina up to 100.1, a long rest ends where the save's limit lies, never past.
TEST(SaveLimits, ARestedUnicornIsAlwaysSavable) {
    for (double start : {0.05, 50.0, 99.95, 99.99999999999, 100.0, 100.05, quill::largestStamina}) {
        SCOPED_TRACE(start);
        engine::ListPtr list = quill::buildUnicornList(1);
        (*(*list)[0].record())["hp"] = start;
        double count = 1;
        double highest = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            quill::stepUnicornStamina(*list, 0, count, 1.0 / 60);
            highest = std::max(highest, (*list)[0].field("hp").number());
        }
        EXPECT_LE(highest, quill::largestStamina);
        EXPECT_GT(highest, quill::fullStamina);
        EXPECT_EQ(quill::unsavableValueFault("unicorns", list), "");
    }
    const engine::ListPtr past = quill::buildUnicornList(1);
    (*(*past)[0].record())["hp"] = std::nextafter(quill::largestStamina, 200.0);
    EXPECT_NE(quill::unsavableValueFault("unicorns", past), "");
}

// Another game holds the documents folder's lock (as it does while it saves or
// loads): after a short wait this game's Save and Load give their error
// messages and change nothing, on the disk or in the game.
TEST_F(SaveLoadTest, WhileAnotherGameHoldsTheFolderSaveAndLoadWaitThenChangeNothing) {
    enterJourney();
    store().set("gold", 500);
    save();
    tapContinue();
    std::map<std::string, std::string> previous;
    for (const auto& f : quill::saveFiles()) previous[f.fileName] = readFile(f.fileName);

    const engine::FolderLock other = engine::FolderLock::acquire(documents / quill::saveLockFile, {});
    ASSERT_TRUE(other.held()) << other.why();
    store().set("gold", 600);
    logText();
    const auto start = std::chrono::steady_clock::now();
    save();
    EXPECT_GE(std::chrono::steady_clock::now() - start, quill::saveLockPatience) << "it waited";
    EXPECT_NE(consoleText().find("Error saving game."), std::string::npos) << consoleText();
    EXPECT_NE(logText().find("Error saving game: cannot lock the documents folder: another game is using the folder"),
              std::string::npos);
    for (const auto& f : quill::saveFiles()) EXPECT_EQ(readFile(f.fileName), previous[f.fileName]) << f.fileName;
    tapContinue();

    load();
    EXPECT_NE(consoleText().find("Error loading game."), std::string::npos) << consoleText();
    EXPECT_NE(logText().find("Error loading game: cannot lock the documents folder"), std::string::npos);
    EXPECT_EQ(number("gold"), 600);
    tapContinue();
}

TEST_F(SaveLoadTest, DecliningEachQuestionResumesAndShowsTheRestingMenu) {
    enterJourney();
    for (const char* action : {"Save", "Load", "Quit"}) {
        SCOPED_TRACE(action);
        ASSERT_EQ(ctx().journey.pace, 0);
        journey().hideRestingMenu();
        tapText(action);
        EXPECT_TRUE(paused());
        tapText("✘");
        EXPECT_FALSE(paused());
        EXPECT_TRUE(journey().restingMenu.visible());
        EXPECT_EQ(scene(), "mainGameScreen");
        EXPECT_FALSE(std::filesystem::exists(file("saveCaravanFile.json")));
    }
}

TEST_F(SaveLoadTest, QuittingEndsInTheGameOverScreen) {
    enterJourney();
    answer("Quit", "✔");
    frames(1);
    EXPECT_EQ(scene(), "GameOver");
    EXPECT_TRUE(ctx().gameover);
}

// Any of the seven files that cannot be written fails the whole save: "Error
// saving game.", the previous save stays whole, and nothing is left behind.
TEST_F(SaveLoadTest, AFileThatCannotBeWrittenFailsTheWholeSave) {
    struct Case {
        std::string name;
        std::string blocked;  // the path made a directory
        std::string logged;   // the file the log names
        rlim_t sizeLimit = RLIM_INFINITY;
    };
    std::vector<Case> cases;
    for (const auto& f : quill::saveFiles()) cases.push_back({"a directory in place", f.fileName, f.fileName});
    cases.push_back({"a directory in place of the temporary", "saveGoldFile.json.saving", "saveGoldFile.json"});
    // The caravan's file is some 50 bytes and the party's some 500.
    cases.push_back({"a full disk after the first file", "", "saveChacartersFile.json", 200});

    enterJourney();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + ": " + c.logged);
        for (auto& e : std::filesystem::directory_iterator(documents)) std::filesystem::remove_all(e.path());
        store().set("gold", 111);
        save();
        tapContinue();
        std::map<std::string, std::string> before;
        for (const auto& f : quill::saveFiles()) before[f.fileName] = readFile(f.fileName);
        if (!c.blocked.empty()) {
            std::filesystem::remove(file(c.blocked));
            std::filesystem::create_directories(file(c.blocked) / "in-the-way");
        }
        store().set("gold", 222);
        placeCaravan(300, 300, 5);
        logText();

        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limited = saved;
        limited.rlim_cur = c.sizeLimit;
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        save();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_NE(consoleText().find("Error saving game."), std::string::npos) << consoleText();
        EXPECT_NE(logText().find("Error saving file " + c.logged), std::string::npos);
        for (const auto& f : quill::saveFiles()) {
            if (f.fileName == c.blocked) continue;
            EXPECT_EQ(readFile(f.fileName), before[f.fileName]) << f.fileName << " is as the previous save left it";
        }
        for (auto& e : std::filesystem::directory_iterator(documents)) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(e.path().extension() == ".json" || name == c.blocked || name == quill::saveLockFile)
                << "left behind: " << name;
        }
        tapContinue();
    }
}

TEST_F(SaveLoadTest, AFirstSaveThatFailsLeavesNoSave) {
    enterJourney();
    std::filesystem::create_directories(file("saveKGofFoodFile.json") / "in-the-way");
    save();
    EXPECT_NE(consoleText().find("Error saving game."), std::string::npos);
    for (const auto& f : quill::saveFiles()) {
        if (std::string(f.key) == "KGofFood") continue;
        EXPECT_FALSE(std::filesystem::exists(file(f.fileName))) << f.fileName;
    }
    std::size_t names = 0;
    for (auto& e : std::filesystem::directory_iterator(documents)) names += e.path().filename() != quill::saveLockFile;
    EXPECT_EQ(names, 1u) << "only the directory in the way";
}

// The start of the game finishes a save that a crash interrupted after it was
// committed, and removes the temporary files of one that never was.
class SaveLoadStartTest : public SaveLoadTest {
protected:
    void expectStartLeaves(bool committed, const char* text) {
        for (const auto& f : quill::saveFiles()) {
            writeFile(f.fileName, "1");
            writeFile(std::string(f.fileName) + ".saving", "2");
        }
        if (committed) writeFile(quill::saveCommitMarker, "{}");
        start(1);
        for (const auto& f : quill::saveFiles()) {
            EXPECT_EQ(readFile(f.fileName), text) << f.fileName;
            EXPECT_FALSE(std::filesystem::exists(file(std::string(f.fileName) + ".saving")));
        }
        EXPECT_FALSE(std::filesystem::exists(file(quill::saveCommitMarker)));
    }
    void expectStartLeavesAnotherGamesSave(bool committed) {
        for (const auto& f : quill::saveFiles()) {
            writeFile(f.fileName, "1");
            writeFile(std::string(f.fileName) + ".saving", "2");
        }
        if (committed) writeFile(quill::saveCommitMarker, "{}");
        const engine::FolderLock other = engine::FolderLock::acquire(documents / quill::saveLockFile, {});
        ASSERT_TRUE(other.held()) << other.why();
        start(1);
        for (const auto& f : quill::saveFiles()) {
            EXPECT_EQ(readFile(f.fileName), "1") << f.fileName;
            EXPECT_EQ(readFile(std::string(f.fileName) + ".saving"), "2") << f.fileName;
        }
        EXPECT_EQ(std::filesystem::exists(file(quill::saveCommitMarker)), committed);
        EXPECT_NE(logText().find("Error checking for an interrupted save: cannot lock the documents folder"),
                  std::string::npos);
    }
};

TEST_F(SaveLoadStartTest, RemovesTheTemporariesOfASaveThatNeverCommitted) { expectStartLeaves(false, "1"); }
TEST_F(SaveLoadStartTest, FinishesACommittedSave) { expectStartLeaves(true, "2"); }

// A second game started while the first is in the middle of a save must not
// undo or finish it: with the lock held by the saving game, the start leaves
// its temporaries and its marker for that game to finish.
TEST_F(SaveLoadStartTest, LeavesTheStagedSaveOfAnotherGameAlone) { expectStartLeavesAnotherGamesSave(false); }
TEST_F(SaveLoadStartTest, LeavesTheCommittedSaveOfAnotherGameAlone) { expectStartLeavesAnotherGamesSave(true); }

}  // namespace
}  // namespace journeytest
