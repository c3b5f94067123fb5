// Platform identity and web pages without a window.
#include "backend/headless_fixture.h"
#include "backend/sdl_system.h"

namespace backendtest {
namespace {

TEST(PlatformNameTest, SdlNamesMapToTheGamesPlatforms) {
    // Both spellings of the Mac's name lead to one platform, and a name without a platform of its
    // own, even an empty one, gives other instead of failing.
    const struct {
        const char* sdl;
        engine::Platform platform;
    } cases[] = {
        {"Linux", engine::Platform::linux_},     {"Windows", engine::Platform::windows},
        {"Mac OS X", engine::Platform::macos},   {"macOS", engine::Platform::macos},
        {"Android", engine::Platform::android},  {"Emscripten", engine::Platform::browser},
        {"iOS", engine::Platform::other},        {"", engine::Platform::other},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::platformFromName(c.sdl), c.platform) << c.sdl;
}

class HeadlessSystemTest : public HeadlessTest {};

TEST_F(HeadlessSystemTest, PlatformIsTheOneSdlReports) {
    // The expected value is worked out from the same SDL call, so the test holds on whichever
    // system runs it.
    EXPECT_EQ(backend.system().platform(), engine::platformFromName(SDL_GetPlatform()));
}

TEST_F(HeadlessSystemTest, OpenUrlIsNotedAndLoggedNotOpened) {
    // Empties the log of what the setup wrote, so that the single line counted below is the one
    // from openUrl.
    engine.log.takeRecent();
    EXPECT_TRUE(backend.system().openUrl("https://example.org/maker"));
    ASSERT_EQ(backend.openedUrls().size(), 1u);
    EXPECT_EQ(backend.openedUrls()[0], "https://example.org/maker");
    auto lines = engine.log.takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("https://example.org/maker"), std::string::npos);
}

TEST(BackendLogTest, LinesBeforeAttachAreReplayedIntoTheLog) {
    engine::HeadlessBackend backend(QUILLMARSH_RESOURCES_DIR);
    // Must come before attachLog: the backend has no log yet and has to keep the line until one is
    // attached.
    backend.system().openUrl("early");
    engine::Log log;
    log.setEcho(false);
    backend.attachLog(log);
    auto lines = log.takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("early"), std::string::npos);
}

}  // namespace
}  // namespace backendtest
