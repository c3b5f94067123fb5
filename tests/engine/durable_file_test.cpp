// Replacing a file as one step, and the folder lock two games share: what may
// stand where the file goes, that nothing blocks on a FIFO or writes through a
// link, and that a second holder waits, then gives up.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "files/durable_file.h"
#include "files/folder_lock.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Gives each test a folder of its own, named from the process id and the test name, so that test
// processes running side by side do not meet in it.
class DurableFileTest : public ::testing::Test {
protected:
    DurableFileTest() {
        dir = fs::temp_directory_path() / ("quillmarsh-durable-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would spoil the checks on which
        // names exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Removing the tree deletes links themselves and does not follow them, so the link to
    // /dev/null is harmless here.
    ~DurableFileTest() override { fs::remove_all(dir); }

    // A file that cannot be opened reads as "", the same as an empty one, so the tests compare
    // against text that is not empty.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Sorted because a directory iterator promises no order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

TEST_F(DurableFileTest, ARegularFileOrNothingIsReplacedWholeAndNoTemporaryStays) {
    std::string why;
    ASSERT_TRUE(engine::replaceFileDurably(dir / "level.json", "[1]", why)) << why;
    EXPECT_EQ(read(dir / "level.json"), "[1]");
    // The second text is shorter on purpose: written over the first without truncation it would
    // leave "[]]".
    ASSERT_TRUE(engine::replaceFileDurably(dir / "level.json", "[]", why)) << why;
    EXPECT_EQ(read(dir / "level.json"), "[]");
    EXPECT_EQ(names(), std::vector<std::string>{"level.json"});
}

// Whatever stands in the file's place that is not a regular file is refused
// at once, and left as it was, with what lies behind it.
TEST_F(DurableFileTest, ALinkAFifoADirectoryOrADeviceInThePlaceIsRefusedWithoutBlocking) {
    const fs::path outside = dir / "outside.txt";
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers. They return
        // void, which ASSERT_EQ needs, and a failure inside one leaves only the lambda, not the
        // test.
        void (*make)(const fs::path& at, const fs::path& outside);
        const char* why;
    } cases[] = {
        {"link to a file elsewhere", [](const fs::path& at, const fs::path& o) { fs::create_symlink(o, at); },
         "a link, not a file"},
        {"dangling link", [](const fs::path& at, const fs::path& o) { fs::create_symlink(o.string() + ".gone", at); },
         "a link, not a file"},
        {"FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "a FIFO, not a file"},
        {"directory", [](const fs::path& at, const fs::path&) { fs::create_directories(at / "in-the-way"); },
         "a directory, not a file"},
        {"link to a device", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/null", at); },
         "a link, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir / c.name;
        // Written afresh for each case, before the link to it is made, so the later check sees
        // only what this case did.
        std::ofstream(outside) << "keep me";
        c.make(target, outside);
        // Looks at the entry itself without following a link; the plain status call would report
        // what the link points to, and would find nothing behind the dangling one.
        const auto status = fs::symlink_status(target).type();
        std::string why;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(engine::replaceFileDurably(target, "[]", why));
        // Opening a FIFO for writing normally blocks until a reader comes, and none comes here.
        // The limit is wide so that a slow machine still passes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(read(outside), "keep me");
        EXPECT_EQ(fs::symlink_status(target).type(), status) << "left as it was";
        fs::path temporary = target;
        // Appends to the name itself, where /= would add a path component: "FIFO" becomes
        // "FIFO.saving". The check below uses symlink_status so that even a dangling link left
        // there would count.
        temporary += ".saving";
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
}

// A FIFO or a link at the temporary's place is not written through either, and
// the file keeps its old content.
TEST_F(DurableFileTest, AFifoOrALinkAtTheTemporaryFailsTheWriteAndKeepsTheFile) {
    const fs::path file = dir / "level.json";
    std::ofstream(file) << "old";
    std::ofstream(dir / "outside.txt") << "keep me";
    // The second round relies on the first having cleared the FIFO from the temporary's name,
    // since create_symlink throws when something is already there.
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link");
        const fs::path temporary = dir / "level.json.saving";
        if (fifo) ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
        else fs::create_symlink(dir / "outside.txt", temporary);
        std::string why;
        EXPECT_FALSE(engine::replaceFileDurably(file, "new", why));
        // Only the presence of a reason is checked, not its wording.
        EXPECT_NE(why, "");
        EXPECT_EQ(read(file), "old");
        EXPECT_EQ(read(dir / "outside.txt"), "keep me");
    }
}

TEST_F(DurableFileTest, ASecondHolderOfTheFolderLockWaitsThenGivesUp) {
    const fs::path lockFile = dir / "saveFiles.lock";
    {
        // A wait of zero still takes a free lock; it only means not waiting for a busy one.
        engine::FolderLock first = engine::FolderLock::acquire(lockFile, milliseconds(0));
        ASSERT_TRUE(first.held()) << first.why();
        EXPECT_EQ(first.why(), "");
        const auto start = std::chrono::steady_clock::now();
        engine::FolderLock second = engine::FolderLock::acquire(lockFile, milliseconds(150));
        // A steady clock is used because a change of the system time cannot shorten or stretch the
        // measured wait.
        EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(150)) << "it waited";
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.why(), "another game is using the folder");

        // From here the lock belongs to moved, while first stays alive as an emptied holder until
        // the block ends. The attempt below must still fail, which shows that the move itself did
        // not let go.
        engine::FolderLock moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_FALSE(engine::FolderLock::acquire(lockFile, milliseconds(0)).held()) << "a move keeps the lock";
    }
    EXPECT_TRUE(engine::FolderLock::acquire(lockFile, milliseconds(0)).held()) << "released with its holder";
    // The file stays after the last release, so its presence does not mean that the folder is in
    // use.
    EXPECT_TRUE(fs::is_regular_file(lockFile));
}

TEST_F(DurableFileTest, ALockFileThatIsNotARegularFileIsRefusedWithoutBlocking) {
    std::ofstream(dir / "outside.txt") << "keep me";
    struct Case {
        const char* name;
        void (*make)(const fs::path& at, const fs::path& dir);
        const char* why;
    } cases[] = {
        {"FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "the lock file is not a regular file"},
        {"link", [](const fs::path& at, const fs::path& d) { fs::create_symlink(d / "outside.txt", at); },
         "the lock file is a link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path lockFile = dir / c.name;
        // The odd entry is put in place before acquire runs, so acquire meets it where its own
        // lock file would be.
        c.make(lockFile, dir);
        const auto start = std::chrono::steady_clock::now();
        const engine::FolderLock lock = engine::FolderLock::acquire(lockFile, milliseconds(100));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(lock.why(), c.why);
    }
    // Checked after both cases: the link led to this file, and acquire must not have changed it.
    EXPECT_EQ(read(dir / "outside.txt"), "keep me");
}

// A folder that does not exist holds no save to guard; the lock is had at once.
TEST_F(DurableFileTest, AMissingFolderNeedsNoLock) {
    EXPECT_TRUE(engine::FolderLock::acquire(dir / "gone" / "saveFiles.lock", milliseconds(0)).held());
    // Acquire reports the lock as held but must not create the folder on the way.
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

}  // namespace
