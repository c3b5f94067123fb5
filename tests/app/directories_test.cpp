// The documents directory's default and the directories' checks, with folder
// names that are not ASCII (the Windows build reads them from UTF-8 too).
#include "app/directories.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name, m_old->c_str(), 1); else unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct DocumentsCase {
    const char* xdg;   // XDG_DATA_HOME, null for unset
    const char* home;  // HOME
    const char* expected;
};

TEST(Directories, DefaultDocumentsFollowTheXdgRule) {
    const DocumentsCase cases[] = {
        {"/data/Jürgen", "/home/jürgen", "/data/Jürgen/quillmarsh"},
        {nullptr, "/home/jürgen", "/home/jürgen/.local/share/quillmarsh"},
        {"", "/home/jürgen", "/home/jürgen/.local/share/quillmarsh"},  // empty counts as unset
    };
    for (const DocumentsCase& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::utf8Path(quill::defaultDocuments("")), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Directories, AskedDocumentsAreTakenAsUtf8) {
    ScopedEnv xdg("XDG_DATA_HOME", "/elsewhere");
    EXPECT_EQ(engine::utf8Path(quill::defaultDocuments("/tmp/Spiele für Jürgen/ゲーム")),
              "/tmp/Spiele für Jürgen/ゲーム");
}

TEST(Directories, CheckMakesADocumentsFolderWithANonAsciiName) {
    const fs::path root = fs::temp_directory_path() / ("quillmarsh-directories-" + std::to_string(getpid()));
    const fs::path documents = engine::pathFromUtf8(engine::utf8Path(root) + "/Jürgen/ゲーム");
    EXPECT_EQ(quill::checkDirectories(QUILLMARSH_RESOURCES_DIR, documents), std::nullopt);
    EXPECT_TRUE(fs::is_directory(documents));

    // A resource folder without the console font is named in the message as typed.
    const std::optional<std::string> problem = quill::checkDirectories(documents, documents);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(engine::utf8Path(root) + "/Jürgen/ゲーム has no fonts/ume-tgc5.ttf"), std::string::npos)
        << *problem;
    fs::remove_all(root);
}

}  // namespace
