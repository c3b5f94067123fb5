// The seven save files as a save replaces them, without a game around them: a
// save stopped after any of its steps (as a crash would stop it) leaves, once
// the next start has recovered, the whole old save or the whole new one, and
// no temporary or marker behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/game_fixture.h"
#include "journey/save_files.h"

namespace {

namespace fs = std::filesystem;
using quill::saveFiles;

class SaveFilesTest : public ::testing::Test {
protected:
    SaveFilesTest() : dir(gametest::freshDocumentsDir()) { log.setEcho(false); }
    ~SaveFilesTest() override { fs::remove_all(dir); }

    static std::string text(const char* generation, std::size_t i) {
        return std::string(generation) + " " + std::to_string(i);
    }
    void writeSave(const char* generation) {
        for (std::size_t i = 0; i < saveFiles().size(); ++i)
            std::ofstream(dir / saveFiles()[i].fileName, std::ios::binary) << text(generation, i);
    }
    // The seven files' texts, nullopt for a missing file.
    std::vector<std::optional<std::string>> read() {
        std::vector<std::optional<std::string>> out;
        for (const auto& f : saveFiles()) {
            std::ifstream in(dir / f.fileName, std::ios::binary);
            if (!in) {
                out.push_back(std::nullopt);
                continue;
            }
            std::stringstream s;
            s << in.rdbuf();
            out.push_back(s.str());
        }
        return out;
    }
    std::vector<std::optional<std::string>> expected(const char* generation) {
        std::vector<std::optional<std::string>> out;
        for (std::size_t i = 0; i < saveFiles().size(); ++i)
            out.push_back(generation ? std::optional(text(generation, i)) : std::nullopt);
        return out;
    }
    // Every name in the directory that is not one of the seven files.
    std::vector<std::string> leftovers() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            bool saveFile = false;
            for (const auto& f : saveFiles()) saveFile = saveFile || e.path().filename() == f.fileName;
            if (!saveFile) names.push_back(e.path().filename().string());
        }
        return names;
    }
    std::string logText() {
        std::string all;
        for (auto& l : log.takeRecent()) all += l + "\n";
        return all;
    }

    fs::path dir;
    engine::Log log;
};

TEST_F(SaveFilesTest, ACrashAfterAnyStepLeavesTheWholeOldOrTheWholeNewSave) {
    const std::size_t staging = saveFiles().size(), commit = quill::commitSteps(dir).size();
    const std::size_t marker = 2;  // commit steps before the new save exists: flush, marker
    for (const char* old : {"old", static_cast<const char*>(nullptr)}) {
        for (std::size_t done = 0; done <= staging + commit; ++done) {
            for (bool halfWritten : {false, true}) {
                if (halfWritten && done >= staging) continue;  // only a temporary can be half written
                SCOPED_TRACE(std::string(old ? "over an old save" : "the first save") + ", steps done " +
                             std::to_string(done) + (halfWritten ? ", the next temporary half written" : ""));
                fs::remove_all(dir);
                fs::create_directories(dir);
                if (old) writeSave(old);
                ASSERT_TRUE(quill::prepareSave(dir, log));
                for (std::size_t i = 0; i < std::min(done, staging); ++i)
                    ASSERT_TRUE(quill::stageSaveFile(dir, saveFiles()[i].fileName, text("new", i), log));
                if (halfWritten)
                    std::ofstream(quill::temporaryOf(dir / saveFiles()[done].fileName)) << "ne";
                const auto steps = quill::commitSteps(dir);
                for (std::size_t s = 0; s + staging < done; ++s) {
                    std::string why;
                    ASSERT_TRUE(steps[s].run(why)) << steps[s].what << ": " << why;
                }

                // The next start.
                EXPECT_TRUE(quill::recoverSave(dir, log)) << logText();
                const bool committed = done >= staging + marker;
                EXPECT_EQ(read(), expected(committed ? "new" : old));
                EXPECT_EQ(leftovers(), std::vector<std::string>{});
            }
        }
    }
}

TEST_F(SaveFilesTest, RecoveryLogsWhatItDid) {
    writeSave("old");
    std::ofstream(quill::temporaryOf(dir / saveFiles()[0].fileName)) << "stale";
    ASSERT_TRUE(quill::recoverSave(dir, log));
    EXPECT_NE(logText().find("Removed the temporary files of a save that did not complete"), std::string::npos);
    EXPECT_TRUE(quill::recoverSave(dir, log));
    EXPECT_EQ(logText(), "") << "nothing to do, nothing said";

    for (std::size_t i = 0; i < saveFiles().size(); ++i)
        ASSERT_TRUE(quill::stageSaveFile(dir, saveFiles()[i].fileName, text("new", i), log));
    std::ofstream(dir / quill::saveCommitMarker) << "{}";
    ASSERT_TRUE(quill::recoverSave(dir, log));
    EXPECT_NE(logText().find("Finished a save that had been interrupted"), std::string::npos);
    EXPECT_EQ(read(), expected("new"));
}

// A committed save whose rename cannot be done (a player put a directory where
// a file goes) is not half finished: recovery reports it and changes nothing,
// and a new save gives it up and starts clean.
TEST_F(SaveFilesTest, ACommittedSaveThatCannotBeFinishedIsReportedAndGivenUpByTheNextSave) {
    writeSave("old");
    for (std::size_t i = 0; i < saveFiles().size(); ++i)
        ASSERT_TRUE(quill::stageSaveFile(dir, saveFiles()[i].fileName, text("new", i), log));
    std::ofstream(dir / quill::saveCommitMarker) << "{}";
    const fs::path gold = dir / "saveGoldFile.json";
    fs::remove(gold);
    fs::create_directories(gold / "in-the-way");

    EXPECT_FALSE(quill::recoverSave(dir, log));
    EXPECT_NE(logText().find("Error finishing an interrupted save: cannot replace saveGoldFile.json"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(dir / quill::saveCommitMarker)) << "kept for a later start to try again";

    EXPECT_TRUE(quill::prepareSave(dir, log));
    EXPECT_NE(logText().find("Gave up the interrupted save"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / quill::saveCommitMarker));
    for (const auto& f : saveFiles()) EXPECT_FALSE(fs::exists(quill::temporaryOf(dir / f.fileName))) << f.fileName;
}

// A marker that cannot be removed would make any temporary written next part
// of a committed save, half written or not: no save is made then.
TEST_F(SaveFilesTest, AMarkerThatCannotBeRemovedStopsTheNextSave) {
    writeSave("old");
    fs::create_directories(dir / quill::saveCommitMarker / "in-the-way");
    EXPECT_FALSE(quill::prepareSave(dir, log));
    EXPECT_NE(logText().find("Error saving game: cannot remove saveFiles.commit"), std::string::npos);
    EXPECT_EQ(read(), expected("old"));
    for (const auto& f : saveFiles()) EXPECT_FALSE(fs::exists(quill::temporaryOf(dir / f.fileName))) << f.fileName;
}

TEST_F(SaveFilesTest, AFileInTheWayOfARenameIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        const char* why;
    } cases[] = {
        {"directory", [](const fs::path& f) { fs::create_directories(f / "x"); }, "a directory is in its place"},
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "a FIFO is in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir / "saveGoldFile.json");
        EXPECT_FALSE(quill::stageSaveFile(dir, "saveGoldFile.json", "1", log));
        EXPECT_EQ(logText(), std::string("Error saving file saveGoldFile.json: ") + c.why + "\n");
        EXPECT_FALSE(fs::exists(quill::temporaryOf(dir / "saveGoldFile.json")));
    }
}

}  // namespace
