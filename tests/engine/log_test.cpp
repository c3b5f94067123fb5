// The console log holds echoed lines until the frame ends, then writes them in
// one go; nothing is lost when the log ends or the process crashes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "core/log.h"
#include "engine/engine_fixture.h"

namespace enginetest {
namespace {

TEST(LogTest, EchoedLinesWaitForTheFlushAndKeepTheirOrder) {
    std::ostringstream out;
    engine::Log log;
    log.setEchoStream(out);
    log.line("Box 1 at 10, 20");
    log.line("Box 2 at 30, 40");
    EXPECT_EQ(out.str(), "");
    log.flush();
    EXPECT_EQ(out.str(), "Box 1 at 10, 20\nBox 2 at 30, 40\n");
    log.flush();  // nothing new: nothing written twice
    EXPECT_EQ(out.str(), "Box 1 at 10, 20\nBox 2 at 30, 40\n");
    // The driver's copy is kept whatever was echoed.
    EXPECT_EQ(log.takeRecent(), (std::vector<std::string>{"Box 1 at 10, 20", "Box 2 at 30, 40"}));
}

TEST(LogTest, EndingTheLogWritesWhatWaits) {
    std::ostringstream out;
    {
        engine::Log log;
        log.setEchoStream(out);
        log.line("last words");
    }
    EXPECT_EQ(out.str(), "last words\n");
}

TEST(LogTest, ASilencedLogEchoesNothing) {
    std::ostringstream out;
    engine::Log log;
    log.setEchoStream(out);
    log.setEcho(false);
    log.line("quiet");
    log.flush();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(log.takeRecent(), std::vector<std::string>{"quiet"});
}

TEST(LogDeathTest, ACrashStillWritesTheWaitingLines) {
    EXPECT_DEATH(
        {
            engine::Log log;
            log.line("written just before the crash");
            std::abort();
        },
        "written just before the crash");
}

class LogFrameTest : public EngineTest {};

TEST_F(LogFrameTest, EachFrameEndsWithOneFlush) {
    std::ostringstream out;
    engine.log.setEcho(true);
    engine.log.setEchoStream(out);
    engine.log.line("during the frame");
    EXPECT_EQ(out.str(), "");
    frames(1);
    EXPECT_EQ(out.str(), "during the frame\n");
}

}  // namespace
}  // namespace enginetest
