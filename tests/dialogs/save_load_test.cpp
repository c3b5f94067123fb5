// Save, Load and Quit in the journey, through the real files of a fresh
// documents directory: the questions, the files' content, the round trip, and
// files that are missing, broken or of the wrong kind.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "dialogs/dialogs.h"
#include "journey/journey_fixture.h"
#include "journey/journey_save_load.h"
#include "journey/random_events.h"

namespace journeytest {
namespace {

using nlohmann::json;

// Works through the buttons a player taps and the files in `documents`. A finished save or load
// leaves its message on the console, so most tests call tapContinue() before they go on.
class SaveLoadTest : public JourneyTest {
protected:
    // Taps the action's word to raise the question, then the mark that answers it.
    void answer(const char* action, const char* mark) {
        tapText(action);
        tapText(mark);
    }
    void save() { answer("Save", "✔"); }
    void load() { answer("Load", "✔"); }

    std::filesystem::path file(const std::string& name) { return documents / name; }
    // Reads the raw bytes, so tests can check encoding as well as content. A file that does not
    // exist reads as an empty string.
    std::string readFile(const std::string& name) {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // following load reads it.
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << text;
    }
    // Throws on text that is not valid JSON, which fails the calling test.
    json readJson(const std::string& name) { return json::parse(readFile(name)); }
    std::string logText() {
        std::string all;
        for (auto& l : eng().log.takeRecent()) all += l + "\n";
        return all;
    }
    bool paused() { return store().get("gamePaused").isTrue(); }
};

// Needs no fixture, since the question depends only on the action and the language. A language
// outside the three, the empty one included, gives the same fallback text for save and for quit.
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
    // The expected text is 16 characters long, so whatever follows it in the row is ignored.
    EXPECT_EQ(app.console().grid().rows()[0].substr(0, 16), "Save succesful!.");

    const quill::CaravanPose pose = journey().pose();
    const json caravan = readJson("saveCaravanFile.json");
    // Exact equality of the whole object: the numbers must survive writing and parsing without
    // rounding, and an extra field would fail as well.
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
    // Each of these files holds a bare number, not an object around it.
    for (auto& [name, key] : numbers) EXPECT_EQ(readJson(name), json(number(key))) << name;
    EXPECT_EQ(readFile("saveUnicornsFile.json"), "null") << "the journey has not handed over yet";

    std::size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(documents)) {
        ++files;
        EXPECT_EQ(e.path().extension(), ".json") << "no temporary file is left: " << e.path();
    }
    // Caravan, party, four numbers and unicorns make seven. The count shows that no file was
    // skipped, the extension check that no ".saving" file stayed behind.
    EXPECT_EQ(files, 7u);
}

TEST_F(SaveLoadTest, ALoadGivesBackWhatARobberyTookAndPutsTheCaravanBack) {
    enterJourney();
    placeCaravan(400, 700, 30);
    tick();
    save();
    tapContinue();
    // Taken from the journey and not from the literals above, since a tick has run after the
    // placement.
    const quill::CaravanPose saved = journey().pose();
    ASSERT_NEAR(saved.rotation, 30, 1e-9);

    force({1, 750});  // a robbery of gold, 750 grams
    quill::robberyEvent(journey());
    tapContinue();
    ASSERT_EQ(number("gold"), 3000 - 750);
    // From here on potions, position, heading and days are all moved away from the saved state, so
    // a load that skipped one of the saved ones would show.
    store().set("HPpotions", 0);
    journey().steer(200);
    journey().placeCaravan(1200, 300, 0);
    frames(2);
    journey().days = 4;

    load();
    EXPECT_EQ(number("gold"), 3000);
    EXPECT_EQ(number("HPpotions"), 5);
    EXPECT_EQ(journey().days, 4) << "the days are not saved";
    // Gold and potions are back as soon as the load is confirmed; the caravan's pose is compared
    // only after further frames.
    frames(2);
    const quill::CaravanPose now = journey().pose();
    // Compared as floats, and the rotation within 1e-4 where 1e-9 was asked before the save: the
    // restored pose need not match to the last bit of a double.
    EXPECT_FLOAT_EQ(float(now.x), float(saved.x));
    EXPECT_FLOAT_EQ(float(now.y), float(saved.y));
    EXPECT_NEAR(now.rotation, 30, 1e-4);
    EXPECT_FALSE(paused()) << "the placement resumes the game";
    EXPECT_TRUE(continueVisible()) << "while the message stays until Continue";
    EXPECT_NE(consoleText().find("Load succesful!."), std::string::npos);
}

TEST_F(SaveLoadTest, JapaneseNamesPassThroughUnchanged) {
    // heroine() counts from 1, so heroine(1) is element 0 of the party in the file.
    enterJourney("normal", "Japanese");
    (*heroine(1))["name"] = "ひかり";
    (*heroine(5))["name"] = "星野 Viera";
    tapText("Save");
    ASSERT_NE(findText("ゲーム保存しますか？"), nullptr);
    tapText("✔");
    // Searches the raw text, because parsing would turn an escaped name back into the same
    // characters and hide the difference.
    EXPECT_NE(readFile("saveChacartersFile.json").find("\"name\":\"ひかり\""), std::string::npos)
        << "written as UTF-8, not escaped";
    tapContinue();
    (*heroine(1))["name"] = "x";
    // The name was overwritten with "x" just before, so the original can only come from the file.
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
    // Compared as parsed JSON, so the order of the fields and the spacing do not matter.
    EXPECT_EQ(readJson("saveUnicornsFile.json"),
              json::parse(R"([{"id":1,"hp":97.25,"alive":true},{"id":2,"hp":0,"alive":false}])"));
    // Made absent first, so the list checked below must have come from the file.
    store().set("unicorns", engine::Value());
    load();
    engine::ListPtr loaded = store().get("unicorns").list();
    // The null check comes first and keeps size() from being called on a missing list.
    ASSERT_TRUE(loaded && loaded->size() == 2);
    // 97.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ((*loaded)[0].field("hp").number(), 97.25);
    // Passing true makes a missing or non-boolean field fail here; a default of false would hide
    // it.
    EXPECT_FALSE((*loaded)[1].field("alive").boolean(true));
}

// For unicorns "null" is a regular content meaning there are none yet, so nothing is logged. In
// the gold file the same text counts as a fault, as the test below shows.
TEST_F(SaveLoadTest, ANullUnicornFileLeavesUnicornsAbsent) {
    enterJourney();
    save();
    tapContinue();
    ASSERT_EQ(readFile("saveUnicornsFile.json"), "null");
    load();
    EXPECT_TRUE(store().get("unicorns").isAbsent());
    EXPECT_EQ(logText().find("Error loading save file"), std::string::npos);
}

// A broken or missing file: its variable keeps the value it had before the
// load, the log names the file, and the game runs on. A refused or missing
// caravan file stops the load before anything changes.
TEST_F(SaveLoadTest, BrokenAndMissingFilesKeepTheOldValue) {
    struct Case {
        const char* name;
        const char* file;
        // "<three>" keeps the first three heroines and "<nameless>" drops the second one's name.
        // Both are made from the party just saved, so everything else in the file stays valid.
        std::string content;  // "" removes the file; "<half>" keeps the first half of the saved text
        const char* fault;    // expected in the log, "" for none
    } cases[] = {
        {"corrupt gold", "saveGoldFile.json", "{{{", "not valid JSON"},
        {"gold as text", "saveGoldFile.json", "\"3000\"", "the value is not a number"},
        {"gold null", "saveGoldFile.json", "null", "the value is not a number"},
        {"missing gold", "saveGoldFile.json", "", ""},
        {"truncated party", "saveChacartersFile.json", "<half>", "not valid JSON"},
        {"three heroines", "saveChacartersFile.json", "<three>", "the party holds 3 heroines, not 5"},
        {"nameless heroine", "saveChacartersFile.json", "<nameless>", "heroine 2 has no \"name\""},
        {"unicorn hp as text", "saveUnicornsFile.json", R"([{"id":1,"hp":"full","alive":true}])",
         "unicorn 1: \"hp\" is not a number"},
        {"corrupt caravan", "saveCaravanFile.json", "{\"x\":1", "not valid JSON"},
        {"caravan x as text", "saveCaravanFile.json", R"({"x":"a","y":1,"rotation":0})",
         "the caravan: \"x\" is not a number"},
        {"missing caravan", "saveCaravanFile.json", "", ""},
    };
    enterJourney();
    // Each round saves again with good values, which replaces the file broken or removed by the
    // round before; the cases do not depend on their order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the save holds.
        store().set("gold", 3000);
        store().set("KGofFood", 25);
        heroine(1)->at("HP") = 100;
        store().set("unicorns", engine::makeList({engine::makeRecord({{"id", 1}, {"hp", 50}, {"alive", true}})}));
        save();
        tapContinue();
        const std::string saved = readFile(c.file);
        json party = readJson("saveChacartersFile.json");
        std::string broken = c.content;
        if (broken == "<half>") broken = saved.substr(0, saved.size() / 2);
        if (broken == "<three>") broken = json(std::vector<json>(party.begin(), party.begin() + 3)).dump();
        // The comma operator discards what erase() returns and dumps the changed party. Element 1
        // is "heroine 2" in the logged fault.
        if (broken == "<nameless>") broken = (party[1].erase("name"), party).dump();
        if (broken.empty()) std::filesystem::remove(file(c.file));
        else writeFile(c.file, broken);

        // What the game holds now, to be kept or replaced by the load.
        store().set("gold", 1234);
        heroine(1)->at("HP") = 7;
        // An empty list kept by pointer, so the check after the load can tell the untouched list
        // from a newly made one.
        engine::ListPtr unicornsBefore = engine::makeList();
        store().set("unicorns", unicornsBefore);
        store().set("KGofFood", 1);
        engine::Value partyBefore = store().get("characters");
        // The result is dropped on purpose: it takes the lines logged so far, so the log read
        // after the load holds only what the load wrote.
        logText();

        load();
        EXPECT_EQ(scene(), "mainGameScreen");
        const bool caravan = std::string(c.file) == "saveCaravanFile.json";
        // From here to the end of the loop body this name hides the fixture's file() helper, so
        // calls to that helper have to stay above.
        const std::string file = c.file;
        EXPECT_NE(consoleText().find(caravan ? "Error loading game." : "Load succesful!."), std::string::npos);
        // 25 was saved and 1 set afterwards: 25 shows the load ran past the broken file, 1 that
        // the caravan's file stopped it.
        EXPECT_EQ(number("KGofFood"), caravan ? 1 : 25) << "a good file is loaded unless the caravan's is refused";
        // The 1234 set before the load survives when gold's own file or the caravan's is at fault;
        // in the other cases the file's 3000 replaces it.
        EXPECT_EQ(number("gold"), (file == "saveGoldFile.json" || caravan) ? 1234 : 3000);
        const bool partyKept = file == "saveChacartersFile.json" || caravan;
        EXPECT_EQ(store().get("characters") == partyBefore, partyKept);
        EXPECT_EQ(heroine(1)->at("HP").number(), partyKept ? 7 : 100);
        EXPECT_EQ(store().get("unicorns").list() == unicornsBefore, file == "saveUnicornsFile.json" || caravan);
        const std::string log = logText();
        if (*c.fault) {
            EXPECT_NE(log.find("Error loading save file " + file + ": "), std::string::npos) << log;
            EXPECT_NE(log.find(c.fault), std::string::npos) << log;
        } else {
            // A missing file logs no fault, not even the caravan's, although that one still ends
            // in the error message on the console.
            EXPECT_EQ(log.find("Error loading save file"), std::string::npos) << log;
        }
        // After a refused load no caravan is placed, so here it is Continue that has to resume the
        // game.
        tapContinue();
        EXPECT_FALSE(paused());
    }
}

TEST_F(SaveLoadTest, DecliningEachQuestionResumesAndShowsTheRestingMenu) {
    enterJourney();
    for (const char* action : {"Save", "Load", "Quit"}) {
        SCOPED_TRACE(action);
        // The caravan must be standing still at the start of each round, so declining also has to
        // leave the pace at 0.
        ASSERT_EQ(ctx().pace, 0);
        // Hidden first, so that finding the menu visible afterwards is the work of the declined
        // question.
        journey().hideRestingMenu();
        tapText(action);
        EXPECT_TRUE(paused());
        tapText("✘");
        EXPECT_FALSE(paused());
        EXPECT_TRUE(journey().restingMenu.visible());
        EXPECT_EQ(scene(), "mainGameScreen");
        // The directory is fresh, so the absent file shows that declining the save wrote nothing.
        EXPECT_FALSE(std::filesystem::exists(file("saveCaravanFile.json")));
    }
}

TEST_F(SaveLoadTest, QuittingEndsInTheGameOverScreen) {
    enterJourney();
    answer("Quit", "✔");
    // The scene is checked only after a frame has run, while the confirmation itself is already
    // over.
    frames(1);
    EXPECT_EQ(scene(), "GameOver");
    EXPECT_TRUE(ctx().gameover);
}

TEST_F(SaveLoadTest, ACaravanFileThatCannotBeWrittenStopsTheSave) {
    enterJourney();
    // A directory with something in it takes the file's name, so the save can neither write over
    // it nor replace it.
    std::filesystem::create_directories(file("saveCaravanFile.json") / "in-the-way");
    save();
    EXPECT_NE(consoleText().find("Error saving game."), std::string::npos);
    // The caravan is saved first and its failure ends the save, so no other file may appear. Its
    // own name is skipped because the directory made above exists under it.
    for (const auto& f : quill::saveFiles()) {
        if (std::string(f.key) != "caravan") {
            EXPECT_FALSE(std::filesystem::exists(file(f.fileName))) << f.fileName;
        }
    }
    EXPECT_NE(logText().find("Error saving file saveCaravanFile.json"), std::string::npos);
}

TEST_F(SaveLoadTest, AnotherFileThatCannotBeWrittenKeepsItsOldContent) {
    enterJourney();
    writeFile("saveGoldFile.json", "111");
    // Blocks only the temporary name that gold is written under before it replaces the real file.
    // The write fails there, so the old "111" is never touched.
    std::filesystem::create_directories(file("saveGoldFile.json.saving") / "in-the-way");
    store().set("KGofFood", 9);
    save();
    // Unlike the caravan's, this failure does not stop the save: the message reports success, the
    // food file gets its 9, and only the log names the file that kept its old content.
    EXPECT_NE(consoleText().find("Save succesful!."), std::string::npos);
    EXPECT_EQ(readFile("saveGoldFile.json"), "111");
    EXPECT_EQ(readFile("saveKGofFoodFile.json"), "9");
    EXPECT_NE(logText().find("Error saving file saveGoldFile.json"), std::string::npos);
}

}  // namespace
}  // namespace journeytest
