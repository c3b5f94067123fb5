// The editor's tools: swatches, placing, deleting, Save and Load, the label input.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/scene_names.h"
#include "level_editor/editor_fixture.h"
#include "platform/paths.h"

namespace editortest {
namespace {

using EditorTools = EditorTest;

// Looks at the editor just as enterEditor leaves it, before any tap. The boxes must equal
// fileBoxes() here, because later tests build their expected lists by adding to or dropping from
// that list.
TEST_F(EditorTools, TheScreenShowsTheToolsAndNeitherQuitNorThePauseToggle) {
    enterEditor();
    for (const char* shown : {"Save", "Load", "[Set Label]", "unset"}) EXPECT_NE(findText(shown), nullptr) << shown;
    for (const char* absent : {"Quit", "[Pause]", "[Unpause]"}) EXPECT_EQ(findText(absent), nullptr) << absent;
    EXPECT_EQ(boxList(), fileBoxes());
    // Boxes read from the file show at the same alpha of 0.3 that the next test expects of a box
    // placed by a tap.
    for (const quill::Box& b : editor().boxes.boxes()) EXPECT_FLOAT_EQ(b.image->alpha(), 0.3f);
    EXPECT_EQ(eng().audio.music(), musicBefore) << "the editor starts no music";
}

// The same point is tapped before and after the swatch is picked, so the chosen colour is the only
// thing that can explain the new box.
TEST_F(EditorTools, NoColourPlacesNothingUntilASwatchIsTapped) {
    enterEditor();
    // Takes away the lines written while entering, so that the list taken below holds only what
    // the taps logged.
    eng().log.takeRecent();
    tapAt(openX, openY);
    EXPECT_EQ(boxList(), fileBoxes());
    pickColor("colorYellow");
    tapAt(openX, openY);
    const std::vector<std::string> log = eng().log.takeRecent();
    // The missing blank before "y:" belongs to the expected text; the line logged for the placed
    // box does have one there.
    EXPECT_TRUE(logged(log, "colorYellow clicked! x: 260y: 100"));
    EXPECT_TRUE(logged(log, "x: 800 y: 700"));
    std::vector<std::string> expected = fileBoxes();
    // An entry reads colour, label, x, y. A box placed before a label has been entered carries
    // "unset".
    expected.push_back("colorYellow unset 800 700");
    EXPECT_EQ(boxList(), expected);
    // New boxes are appended, so back() is the one just placed. Its size does not appear in the
    // boxList line and needs its own check.
    const quill::Box& placed = editor().boxes.boxes().back();
    EXPECT_EQ(placed.record.size.number(), 32);
    EXPECT_FLOAT_EQ(placed.image->alpha(), 0.3f);
}

// One tap and its outcome. No row both removes and places: a tap that deletes a box leaves the
// spot empty even with a colour chosen.
struct TapCase {
    const char* name;
    float x, y;
    const char* removed;  // the box the tap deletes, or "" when none
    bool places;
};

// WithParamInterface is used instead of TestWithParam because EditorTest already is a googletest
// fixture, and a class must not have two Test bases.
class EditorTaps : public EditorTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(EditorTaps, ABoxTapDeletesAndATapInABoxSquarePlacesNothing) {
    const TapCase c = GetParam();
    enterEditor();
    // Without a colour no tap places anything, so the rows that expect no new box would pass for
    // the wrong reason.
    pickColor("colorRed");
    tapAt(c.x, c.y);
    std::vector<std::string> expected;
    // Starting from the file's list also proves that the boxes not tapped stay, and in their
    // order.
    for (const std::string& b : fileBoxes())
        if (b != c.removed) expected.push_back(b);
    // formatNumber gives the float coordinates the form boxList uses: a tap at 1051, 600 becomes
    // "colorRed unset 1051 600".
    if (c.places) expected.push_back("colorRed unset " + quill::formatNumber(c.x) + " " + quill::formatNumber(c.y));
    EXPECT_EQ(boxList(), expected);
}

// The big box is centred at 1000, 600. A tap at x 1050, 50 from the centre, is still refused and
// one at 1051 places a box, so the edge belongs to the square. The tap at 1040, 640 is 40 away on
// both axes: inside the square but off the image, so it neither deletes nor places.
INSTANTIATE_TEST_SUITE_P(
    EditorTapTable, EditorTaps,
    ::testing::Values(TapCase{"onTheRoadBox", 1500, 700, "colorRed road 1500 700", false},
                      TapCase{"onTheBigBoxImage", 1000, 600, "colorBlue pond 1000 600", false},
                      TapCase{"inTheBigSquareOutsideItsImage", 1040, 640, "", false},
                      TapCase{"onTheBigSquaresEdge", 1050, 600, "", false},
                      TapCase{"justOutsideTheBigSquare", 1051, 600, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTools, OverlappingBoxesAreKeptAndFindBoxFindsTheFirstPlaced) {
    enterEditor();
    pickColor("colorWhite");
    tapAt(openX, openY);
    // A box of size 32 reaches 16 from its centre and the edge still refuses, so 17 is the
    // smallest whole offset that gives a second box.
    tapAt(openX + 17, openY);  // just outside the first square: the images overlap
    ASSERT_EQ(editor().boxes.boxes().size(), fileBoxes().size() + 2);
    const std::optional<quill::BoxCentre> first = editor().boxes.findBox("unset");
    ASSERT_TRUE(first.has_value());
    // Both boxes are labelled "unset"; the answer must be the earlier one at 800, not the one at
    // 817.
    EXPECT_EQ(first->x, openX);
    // 810 is 10 from the first centre and 7 from the second, so the tap hits both. One tap removes
    // one box, the later one, and the earlier stays.
    tapAt(openX + 10, openY);  // where both show: the one drawn on top goes
    std::vector<std::string> expected = fileBoxes();
    expected.push_back("colorWhite unset 800 700");
    EXPECT_EQ(boxList(), expected);
}

// The map is changed both ways, by a placed and a deleted box, once before the Save and once after
// it. Load therefore has to undo a placement as well as a deletion to match the saved list.
TEST_F(EditorTools, SaveWritesTheBoxesInOrderAndLoadBringsThemBack) {
    enterEditor();
    pickColor("colorGreen");
    tapAt(openX, openY);
    tapAt(1500, 700);  // deletes the road
    const std::vector<std::string> saved = boxList();
    eng().log.takeRecent();
    tapText("Save");
    EXPECT_TRUE(logged(eng().log.takeRecent(), "Level saved successfully."));
    // The file is parsed here directly, so a mistake that Save and Load had in common could not
    // hide.
    const nlohmann::json file = nlohmann::json::parse(readLevel());
    ASSERT_EQ(file.size(), saved.size());
    EXPECT_EQ(file.back(), (nlohmann::json{{"color", "colorGreen"}, {"x", 800}, {"y", 700}, {"size", 32},
                                           {"label", "unset"}}));
    tapAt(openX, openY + 100);
    tapAt(1200, 300);  // deletes the cliff
    tapText("Load");
    EXPECT_EQ(boxList(), saved);
    // The road was deleted before the Save and must stay gone, while the cliff, deleted after it,
    // returns with the saved list.
    EXPECT_FALSE(editor().boxes.findBox("road").has_value());
    EXPECT_EQ(backend.documentWrites(), 1) << "the Save, not the Load, tells the platform";
}

// A missing file is no error: the editor opens with no boxes, and saving the single box placed
// here creates a file with an array of one entry.
TEST_F(EditorTools, WithoutALevelFileTheCaravanStartsAtTheCentreAndASaveMakesTheFile) {
    enterEditor("English", false, false);
    EXPECT_TRUE(editor().boxes.boxes().empty());
    EXPECT_FLOAT_EQ(editor().caravan.x(), float(engine::contentCentreX));
    EXPECT_FLOAT_EQ(editor().caravan.y(), float(engine::contentCentreY));
    pickColor("colorWhite");
    tapAt(openX, openY);
    tapText("Save");
    EXPECT_EQ(nlohmann::json::parse(readLevel()).size(), 1u);
}

// A "level.json" that is a link to a file elsewhere, a FIFO or a directory:
// the editor's Save refuses it at once with its log line naming the reason,
// and what lies behind the link is untouched.
TEST_F(EditorTools, SaveRefusesAnythingButARegularFileInThePlaceOfTheMap) {
    // make puts the obstacle at level. The lambdas capture nothing, so they convert to plain
    // function pointers, and both paths have to come in as parameters.
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& level, const std::filesystem::path& outside);
        const char* reason;
    } cases[] = {
        {"link", [](const std::filesystem::path& l, const std::filesystem::path& o) { std::filesystem::create_symlink(o, l); },
         "a link, not a file"},
        {"FIFO", [](const std::filesystem::path& l, const std::filesystem::path&) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); },
         "a FIFO, not a file"},
        {"directory",
         [](const std::filesystem::path& l, const std::filesystem::path&) { std::filesystem::create_directories(l / "x"); },
         "a directory, not a file"},
    };
    enterEditor();
    const std::filesystem::path level = documents / "level.json";
    const std::filesystem::path outside = documents.parent_path() / "outside-the-documents.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each row, so the comparison below does not depend on the row before.
        // The temporary stream closes at the end of the statement, which puts the text on disk
        // before the Save.
        std::ofstream(outside) << "[\"keep me\"]";
        // remove_all takes a link away without following it, removes a directory with its
        // contents, and does nothing when the path is missing.
        std::filesystem::remove_all(level);
        c.make(level, outside);
        eng().log.takeRecent();
        // An ordinary open of a FIFO for writing waits for a reader, so the FIFO row would hang
        // here if the Save opened the path that way.
        tapText("Save");
        const std::vector<std::string> log = eng().log.takeRecent();
        // Exactly one line: the refusal may not be followed by a success message or a second
        // error.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "Error saving level: " + engine::utf8Path(level) + ": " + c.reason);
        std::ifstream in(outside);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "[\"keep me\"]");
        // symlink_status does not follow links, so even a dangling link under the ".saving" name
        // would count as left behind.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(documents / "level.json.saving")));
    }
    std::filesystem::remove(outside);
    // The last row leaves a directory with content in the map's place. Once it is gone, the same
    // editor must save, which shows that a refusal has no lasting effect.
    std::filesystem::remove_all(level);
    tapText("Save");
    EXPECT_TRUE(logged(eng().log.takeRecent(), "Level saved successfully.")) << "a regular place saves again";
}

struct LeaveCase {
    const char* name;
    bool save;
};

class EditorLeaving : public EditorTest, public ::testing::WithParamInterface<LeaveCase> {};

// Reaching a landmark removes the editor scene, so the return builds it again from the level file.
// With a Save the list includes the new red box; without one only the file's own boxes are there.
TEST_P(EditorLeaving, BoxesComeBackFromALandmarkOnlyWhenSaved) {
    const LeaveCase c = GetParam();
    enterEditor();
    pickColor("colorRed");
    tapAt(openX, openY);
    if (c.save) tapText("Save");
    const std::vector<std::string> before = boxList();
    placeCaravan(300, 300);
    tick();
    tapContinue();  // "Landmark Reached!"
    frames(2);
    ASSERT_EQ(scene(), "showLandmark");
    EXPECT_EQ(eng().scenes.find(quill::sceneNames::levelEditor), nullptr) << "the editor is removed";
    eng().scenes.gotoScene(quill::sceneNames::levelEditor);  // the landmark goes back where it came from
    frames(3);
    ASSERT_EQ(scene(), quill::sceneNames::levelEditor);
    EXPECT_EQ(boxList(), c.save ? before : fileBoxes());
    // x is kept, and y comes back 100 greater than the 300 at which the landmark was reached.
    EXPECT_FLOAT_EQ(editor().caravan.x(), 300);
    EXPECT_FLOAT_EQ(editor().caravan.y(), 400);
    EXPECT_EQ(findText("unset") != nullptr, true) << "the label starts afresh";
}

INSTANTIATE_TEST_SUITE_P(EditorLeaveTable, EditorLeaving,
                         ::testing::Values(LeaveCase{"saved", true}, LeaveCase{"notSaved", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// In contrast to a landmark, the trip to the label input must keep changes that were never saved,
// here one box added and one deleted.
TEST_F(EditorTools, TheLabelInputKeepsTheBoxesAndLabelsBoxesPlacedAfterIt) {
    enterEditor();
    pickColor("colorRed");
    tapAt(openX, openY);
    tapAt(1500, 700);  // deletes the road: unsaved changes of both kinds
    const std::vector<std::string> before = boxList();
    placeCaravan(900, 800, 30);
    tick();  // the display follows the stored record
    // No key is tapped in this test: the buffer already holds the answer, so ✔ alone completes the
    // input.
    store().set("inputBuffer", "bridge");  // the answer the keyboard would bring back
    tapText("[Set Label]");
    frames(2);
    ASSERT_EQ(scene(), "InputScene");
    EXPECT_EQ(store().get("nextScreenName").text(), "levelEditor");
    EXPECT_EQ(store().get("prompt1ES").text(), "El Label es:");
    EXPECT_EQ(store().get("backgroundImage").text(), "backgrounds/adventurer3.png");
    ASSERT_NE(findText("✔"), nullptr);
    tapText("✔");
    waitMs(1000);
    ASSERT_EQ(scene(), quill::sceneNames::levelEditor);
    EXPECT_EQ(boxList(), before);
    EXPECT_NE(findText("bridge"), nullptr);
    // The answer is used once. The flag is down and the buffer is back at "input unset", so
    // "bridge" does not linger there for the next input.
    EXPECT_FALSE(store().get("gettingInput").isTrue());
    EXPECT_EQ(store().get("inputBuffer").text(), "input unset");
    EXPECT_FLOAT_EQ(editor().caravan.x(), 900);
    EXPECT_FLOAT_EQ(editor().caravan.y(), 800);
    EXPECT_FLOAT_EQ(editor().caravan.heading(), 30);
    EXPECT_FALSE(continueVisible());
    pickColor("colorBlue");
    tapAt(openX, openY + 100);
    // The label counts for boxes placed from now on; the red box at 800, 700 was still "unset" in
    // the list compared above.
    EXPECT_EQ(boxList().back(), "colorBlue bridge 800 800");
    EXPECT_EQ(editor().boxes.boxes().back().image->alpha(), 0.3f);
}

}  // namespace
}  // namespace editortest
