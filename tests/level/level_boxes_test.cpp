// The level map file: reading with its log lines, bad files, writing, the store's
// table, rebuilding from it and findBox.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "backend/headless_backend.h"
#include "engine.h"
#include "level/level_boxes.h"

namespace {

using quill::BoxRecord;
using quill::LevelBoxes;

// Exercises the level boxes against real files in a temporary directory, with a headless engine to
// hold the images, the log and the store. Boxes come in from a file, from direct adds or from the
// store's table, and the tests compare the resulting list, the images in the group and the exact
// log lines. Reading the log also empties it, so tests that add boxes first take the log once
// before the step they check.
class LevelBoxesTest : public ::testing::Test {
protected:
    LevelBoxesTest() {
        // The process id and the test's name keep runs side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("quillmarsh-level-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine.log.setEcho(false);
    }
    ~LevelBoxesTest() override { std::filesystem::remove_all(dir); }

    // The temporary stream closes at the end of its statement, so the file is complete before the
    // path is returned. Binary mode keeps junk bytes as given. With the default name, a later call
    // replaces the earlier file.
    std::filesystem::path write(const std::string& text, const std::string& name = "level.json") {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const quill::Box& b : boxes.boxes()) out.push_back(b.record.label);
        return out;
    }

    std::filesystem::path dir;
    engine::HeadlessBackend backend{QUILLMARSH_RESOURCES_DIR};
    // Members are built in the order they are declared: the engine needs the backend, the group
    // needs the engine's stage, and the boxes need both engine and group. Keep that order.
    engine::Engine engine{backend, engine::Paths(QUILLMARSH_RESOURCES_DIR, "/nonexistent")};
    engine::Group& group = *engine.stage.newGroup(engine.stage.sceneLayer());
    // The last argument is the opacity given to the box images, here invisible.
    LevelBoxes boxes{engine, group, 0};
};

TEST_F(LevelBoxesTest, ReadsBoxesInOrderAndLogsEachElement) {
    boxes.loadFromJson(write(R"([
        {"label":"mist_end_exit","color":"colorWhite","x":10.5,"y":20,"size":32,"extra":1},
        {"color":"colorRed","x":1,"y":2,"size":32},
        7,
        {"label":"odd","color":"colorPink","x":1,"y":2},
        {"label":"big","color":"colorBlue","x":3000,"y":-5,"size":64}
    ])"));
    // The lines come from two passes. The first names every element's type and, for objects, the
    // label; the second builds boxes. Element 2 is reported as having no label in both. The number
    // and the colorPink element get no line in the second pass and make no box.
    EXPECT_EQ(engine.log.takeRecent(),
              (std::vector<std::string>{"Number of items: 5", "Item 1 type: object", "Item 1 label: mist_end_exit",
                                        "Item 2 type: object", "Item 2 label: none", "nil label found in data, skipping",
                                        "Item 3 type: number", "Item 4 type: object", "Item 4 label: odd",
                                        "Item 5 type: object", "Item 5 label: big", "label:mist_end_exit",
                                        "nil label found in data, skipping", "label:big", "Level loaded successfully.",
                                        "mistrals end in data"}));
    ASSERT_EQ(labels(), (std::vector<std::string>{"mist_end_exit", "big"}));
    // Refers into the list itself, so it is good only while the boxes are not reloaded or removed.
    const quill::Box& big = boxes.boxes()[1];
    EXPECT_EQ(big.image->path(), "img/block-blue.png");
    EXPECT_EQ(big.image->width(), 32);  // drawn 32 x 32 whatever its size
    EXPECT_EQ(big.image->alpha(), 0);
    EXPECT_EQ(big.record.size.number(), 64);
    EXPECT_FLOAT_EQ(big.image->x(), 3000);  // outside the map, accepted as it stands
    EXPECT_EQ(boxes.boxes()[0].record.x, 10.5);
}

TEST_F(LevelBoxesTest, AFileThatCannotBeReadOrIsNotBoxRecordsGivesOneErrorLine) {
    // Files that cannot be read at all leave the boxes on screen; files whose
    // content is unusable leave none.
    std::filesystem::create_directory(dir / "folder");
    // Opening a FIFO for reading normally blocks until a writer appears, so the loader has to tell
    // what kind of file it is before it reads; otherwise this test would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Reading this device never reaches an end. The link must be followed to see that it leads to
    // a device.
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    // Balanced brackets, so nothing but the depth is wrong: 37000 levels against a limit of 64.
    const std::string deep = std::string(37000, '[') + std::string(37000, ']');
    struct Case {
        // The file's name when there is no text; otherwise just a name for failure messages.
        std::string what;
        std::optional<std::string> text;  // nothing: the file `what` in dir
        bool keepsOldBoxes;
        // The start of the reason. An open bracket at its end leaves the detail after it
        // unchecked.
        std::string why;
    };
    // Wrong types are refused, not converted: "1" is no number for x. 1e309 is valid JSON but lies
    // beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"absent.json", std::nullopt, true, "No such file or directory"},
        {"folder", std::nullopt, true, "a directory, not a file"},
        {"fifo", std::nullopt, true, "a FIFO, not a file"},
        {"zero", std::nullopt, true, "a device, not a file"},
        {"truncated", R"([{"label":"a","color":)", false, "not valid JSON ("},
        {"not an array", R"({"label":"a"})", false, "not an array of box records"},
        {"label of the wrong type", R"([{"label":3,"color":"colorRed","x":1,"y":1}])", false, "item 1: label is not a text"},
        {"x of the wrong type", R"([{"label":"a","color":"colorRed","x":"1","y":1}])", false, "item 1: x is not a number"},
        {"binary junk", "\x01\x02\xff", false, "not valid JSON ("},
        {"deep size", R"([{"label":"a","color":"colorRed","x":1,"y":1,"size":)" + deep + "}]", false,
         "nested deeper than 64 levels"},
        {"x too large", R"([{"label":"a","color":"colorRed","x":1e309,"y":1}])", false, "a number out of range ("},
    };
    for (const Case& c : cases) {
        // A fresh old box for each case, so that an empty list afterwards shows the load removed
        // it.
        boxes.add(BoxRecord{"colorRed", 1, 1, 32, "old"});
        engine.log.takeRecent();
        const std::filesystem::path file = c.text ? write(*c.text) : dir / c.what;
        boxes.loadFromJson(file);
        const std::vector<std::string> log = engine.log.takeRecent();
        // Also protects the two index reads below.
        ASSERT_EQ(log.size(), 2u) << c.what;
        EXPECT_EQ(log[0].rfind("Error loading level: " + file.string() + ": " + c.why, 0), 0u) << c.what << ": " << log[0];
        EXPECT_EQ(log[1], "warning:mistrals end NOT in data") << c.what;
        EXPECT_EQ(boxes.boxes().empty(), !c.keepsOldBoxes) << c.what;
        boxes.removeAll();
    }
}

// Null counts as a missing label, so the element is skipped and the load goes on, whereas a label
// of 3 makes the whole file fail.
TEST_F(LevelBoxesTest, ANullLabelIsNoLabel) {
    boxes.add(BoxRecord{"colorRed", 1, 1, 32, "old"});
    engine.log.takeRecent();
    boxes.loadFromJson(write(R"([{"label":null,"color":"colorRed","x":1,"y":2},
                                 {"label":"mist_end_exit","color":"colorWhite","x":3,"y":4}])"));
    EXPECT_EQ(engine.log.takeRecent(),
              (std::vector<std::string>{"Number of items: 2", "Item 1 type: object", "Item 1 label: none",
                                        "nil label found in data, skipping", "Item 2 type: object",
                                        "Item 2 label: mist_end_exit", "nil label found in data, skipping",
                                        "label:mist_end_exit", "Level loaded successfully.", "mistrals end in data"}));
    EXPECT_EQ(labels(), std::vector<std::string>{"mist_end_exit"});
}

TEST_F(LevelBoxesTest, ARecordWithoutASizeIsSavedWithoutOne) {
    boxes.loadFromJson(write(R"([{"label":"a","color":"colorRed","x":1,"y":2},
                                 {"label":"b","color":"colorRed","x":1,"y":2,"size":null},
                                 {"label":"c","color":"colorRed","x":1,"y":2,"size":[7]}])"));
    boxes.saveToJson(dir / "saved.json");
    std::ifstream in(dir / "saved.json");
    const nlohmann::json saved = nlohmann::json::parse(in);
    // Indexing a const JSON array past its end is undefined, so the count is settled first.
    ASSERT_EQ(saved.size(), 3u);
    // A missing size and a null one both come out as no key at all, while the array in the third
    // record is kept as it was.
    EXPECT_FALSE(saved[0].contains("size")) << saved.dump();
    EXPECT_FALSE(saved[1].contains("size")) << saved.dump();
    EXPECT_EQ(saved[2]["size"], nlohmann::json::parse("[7]"));
    // The store's table carries the same records.
    EXPECT_FALSE(boxes.boxesToTable()->at(0).record()->count("size"));
}

TEST_F(LevelBoxesTest, AnEmptyArrayRemovesThePreviousBoxes) {
    boxes.add(BoxRecord{"colorRed", 1, 1, 32, "old"});
    boxes.loadFromJson(write("[]"));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(engine.log.takeRecent().back(), "warning:mistrals end NOT in data");
    // The images leave the group together with the records.
    EXPECT_EQ(group.size(), 0u);
}

TEST_F(LevelBoxesTest, FindBoxReturnsTheFirstOfTwoWithTheLabel) {
    boxes.loadFromJson(write(R"([{"label":"twin","color":"colorRed","x":1,"y":2},
                                 {"label":"twin","color":"colorWhite","x":3,"y":4}])"));
    ASSERT_TRUE(boxes.findBox("twin"));
    EXPECT_EQ(boxes.findBox("twin")->x, 1);
    EXPECT_EQ(boxes.findBox("twin")->y, 2);
    // The whole label has to match; a beginning is not enough.
    EXPECT_FALSE(boxes.findBox("twi"));
}

TEST_F(LevelBoxesTest, SavingThenReadingGivesTheSameBoxesByteForByte) {
    boxes.add(BoxRecord{"colorWhite", 10.25, 20, 32, "ラベル ñ"});
    boxes.add(BoxRecord{"colorYellow", 1, 2, 48, "b"});
    // An empty value stands for a record without a size.
    boxes.add(BoxRecord{"colorGreen", 3, 4, engine::Value(), "no size"});
    boxes.saveToJson(dir / "saved.json");
    EXPECT_EQ(engine.log.takeRecent(), std::vector<std::string>{"Level saved successfully."});
    // A second list over the same engine and group, with its own opacity, which its images take
    // because the file holds none.
    LevelBoxes again(engine, group, 0.3f);
    again.loadFromJson(dir / "saved.json");
    ASSERT_EQ(again.boxes().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.boxes()[i].record.label, boxes.boxes()[i].record.label);
        EXPECT_EQ(again.boxes()[i].record.color, boxes.boxes()[i].record.color);
        EXPECT_EQ(again.boxes()[i].record.x, boxes.boxes()[i].record.x);
        EXPECT_EQ(again.boxes()[i].record.size, boxes.boxes()[i].record.size);
    }
    EXPECT_FLOAT_EQ(again.boxes()[0].image->alpha(), 0.3f);
    EXPECT_TRUE(again.findBox("ラベル ñ"));
}

TEST_F(LevelBoxesTest, ASaveThatCannotOpenItsFileLogsTheError) {
    // Opening a file for writing does not create missing directories. The failure shows up as one
    // log line, not as an exception.
    boxes.saveToJson(dir / "no-such-dir" / "level.json");
    const std::vector<std::string> log = engine.log.takeRecent();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Error saving level: ", 0), 0u);
}

TEST_F(LevelBoxesTest, TheTableRoundTripsAndTheRebuildUsesSize32) {
    boxes.add(BoxRecord{"colorBlue", 5, 6, 64, "river1"});
    boxes.add(BoxRecord{"colorRed", 7, 8, 32, "road"});
    engine::ListPtr table = boxes.boxesToTable();
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ((*table)[0].field("label").text(), "river1");
    EXPECT_EQ((*table)[0].field("size").number(), 64);
    // A colour without a box image, put in by hand: the rebuild passes over it without a log line.
    table->push_back(engine::makeRecord({{"label", "bad"}, {"color", "colorPink"}, {"x", 1}, {"y", 1}}));
    // The rebuild reads the table from the store under this key, so it has to be set first.
    engine.store.set("tblBoxesData", table);
    engine::Group& other = *engine.stage.newGroup(engine.stage.sceneLayer());
    engine.log.takeRecent();
    boxes.restoreBoxesFromTable(other);
    EXPECT_EQ(engine.log.takeRecent(), (std::vector<std::string>{"added box.label:river1", "added box.label:road"}));
    ASSERT_EQ(labels(), (std::vector<std::string>{"river1", "road"}));
    // The table said 64 for this box; the rebuild puts 32 in its place.
    EXPECT_EQ(boxes.boxes()[0].record.size.number(), 32);
    // The rebuild empties the old group and fills the one it is given.
    EXPECT_EQ(group.size(), 0u);
    EXPECT_EQ(other.size(), 2u);
}

TEST_F(LevelBoxesTest, ATapOnAVisibleBoxDeletesIt) {
    LevelBoxes editor(engine, group, 0.3f);
    editor.add(BoxRecord{"colorRed", 100, 100, 32, "a"});
    editor.add(BoxRecord{"colorRed", 200, 100, 32, "b"});
    // Hits the first box and stays clear of the second, whose 32-wide image lies near x 200. The
    // box is gone as soon as the tap returns, without a frame.
    engine.input.tap(100, 100);
    ASSERT_EQ(editor.boxes().size(), 1u);
    EXPECT_EQ(editor.boxes()[0].record.label, "b");
    EXPECT_EQ(group.size(), 1u);
}

}  // namespace
