// "showLandmark": each kind of place with its picture, music, text and delay in
// the three languages; the endings' credits; the one return to where it came from.
#include <algorithm>

#include "console/text_bytes.h"

#include "landmarks/landmark_fixture.h"

namespace landmarktest {
namespace {

// Drives the landmark scene inside a running game: a picture's path and a language go into the
// store, the scene is entered, and the tests read back the picture, the queued text, the music,
// the layout code and the clock. Text is read right after entry and time once printing has ended,
// so entering, reading and waiting must stay in that order. Two tables cover the places and the
// endings; the tests after them cover the finished rows, the speed setting and the ways of
// leaving.
const char* const unchanged = "unchanged";  // the music playing before goes on
const char* const stopped = "";             // channel 1 stopped

struct KindCase {
    const char* picture;
    // Decides the expected layout code and whether the expected text is widened.
    const char* language;
    const char* text;  // exactly as queued
    // A track's path, or one of the two constants above.
    const char* music;
    // Milliseconds for one counted character.
    double delayMs;
};

class LandmarkKinds : public LandmarkTest, public ::testing::WithParamInterface<KindCase> {};

// Checks in two stages: picture, text and music one frame after entry, then the printing time once
// the text is out.
TEST_P(LandmarkKinds, ShowThePictureStartTheMusicAndPrintTheText) {
    const KindCase& c = GetParam();
    start(1);
    frames(1);
    // Gives the rows marked unchanged something to keep. Without a track already playing, a scene
    // that left the music alone could not be told from one that stopped it.
    eng().audio.playTheme("audio/town.mp3");
    store().set("characters", quill::buildParty(store()));
    force({50});  // a battle's warrior succeeds
    store().set("language", c.language);
    // The path is what tells the scene which place to show; no separate place name is passed.
    store().set("backgroundImage", c.picture);
    eng().scenes.gotoScene("showLandmark");
    frames(1);
    // Read after the entry frame, so that frame does not count as printing time.
    shownAt = eng().clock.now();
    ASSERT_EQ(scene(), "showLandmark");
    engine::Image* image = picture();
    // Ends the test on a missing picture, because the checks below dereference the pointer.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->path(), c.picture);
    EXPECT_EQ(image->width(), 1000);
    EXPECT_EQ(image->height(), 800);
    EXPECT_EQ(image->x(), engine::contentCentreX);
    EXPECT_EQ(image->y(), engine::contentCentreY);
    // The Japanese console prints Latin letters full width.
    const bool japanese = std::string(c.language) == "Japanese";
    EXPECT_EQ(queued(), japanese ? quill::replaceStringOfRomajiWithDoubleWidthCHaracters2(c.text) : c.text);
    // This compares addresses, not letters. A row has to use the constant itself: an equal literal
    // typed into the table need not share its address and would then be taken for a track's path.
    const std::string music = c.music == unchanged ? "audio/town.mp3" : c.music;
    EXPECT_EQ(eng().audio.music().value_or(""), music);
    if (eng().audio.music()) {
        EXPECT_EQ(eng().audio.musicVolume(), 1);
    }
    EXPECT_EQ(app.console().layoutCode(), japanese ? "JP" : (std::string(c.language) == "Spanish" ? "ES" : "EN"));
    // Must come right before the clock is read. A count of 27 characters at 100 ms should put the
    // clock 2700 ms past shownAt. Bytes would not do as the count, since one kana takes three of
    // them in UTF-8.
    waitForLongPrint();
    // The print takes one delay per character, to within a frame.
    EXPECT_NEAR(eng().clock.now() - shownAt, characterCount(c.text) * c.delayMs, 2 * engine::frameMs);
    EXPECT_TRUE(continueVisible());
}

// The texts are compared character for character, so rewording one in the game means changing its
// row. Each goblin picture is tried in one language only, while the other pictures run in all
// three. GameOver.png stands for a picture that is no known landmark: it gives the error text and
// leaves the music alone.
INSTANTIATE_TEST_SUITE_P(
    LandmarkKindTable, LandmarkKinds,
    ::testing::Values(
        KindCase{"backgrounds/Maelstrom-Peak.png", "English", "Welcome to Maelstrom Peak!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Maelstrom-Peak.png", "Japanese", "Maelstrom\u3000Peakにようこそ!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Maelstrom-Peak.png", "Spanish", "Bienvenida a Maelstrom Peak!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Evermist-Hills.png", "English", "Welcome to Evermist Hills!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Evermist-Hills.png", "Japanese", "Evermist\u3000Hillsにようこそ!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Evermist-Hills.png", "Spanish", "Bienvenida a Evermist Hills!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Enchanted-Spires.png", "English", "Welcome to Enchanted Spires!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Enchanted-Spires.png", "Japanese", "Enchanted Spiresにようこそ!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/Enchanted-Spires.png", "Spanish", "Bienvenida a Enchanted Spires!^", "audio/QuillmarshOpening.mp3", 100},
        KindCase{"backgrounds/frozen-tundra.png", "English",
                 "The trip took more than 14 days, the Northen Tundra froze over,^You can't reach yoru destination^^^         GAME OVER^",
                 stopped, 100},
        KindCase{"backgrounds/frozen-tundra.png", "Japanese",
                 "旅は14日間以上掛かったから、ツンドラが凍って通れないんだ、^目的にたどり着けない。^^^         GAME OVER^", stopped, 100},
        KindCase{"backgrounds/frozen-tundra.png", "Spanish",
                 "El viaje tardo mas de 14 dias, La Tundra del Norte se congelo,^No puedes alcanzar tu destino.^^^         GAME OVER^",
                 stopped, 100},
        KindCase{"backgrounds/Angry-Goblin1.png", "English",
                 "You spot an angry goblin.^^Rose holds her swrods up and casts her control spell and the goblin walks away.^",
                 "audio/Boooo-Remastered.mp3", 100},
        KindCase{"backgrounds/Angry-Goblin2.png", "Japanese",
                 "怒ったゴブリンを見かっけた。^^Roseがソードを振り上げる。コントロールのおまじないを唱え、ゴブリンが歩いて帰る。^",
                 "audio/Boooo-Remastered.mp3", 100},
        KindCase{"backgrounds/Angry-Goblin3.png", "Spanish",
                 "Te encuentas con un duende furioso.^^Rose sube su espada al cielo y lanza su hechizo de control, el duende se va caminando.^",
                 "audio/Boooo-Remastered.mp3", 100},
        KindCase{"backgrounds/GameOver.png", "English", "Erorr, landmark not found.^", unchanged, 100},
        KindCase{"backgrounds/GameOver.png", "Japanese", "Erorr, landmark not found.^", unchanged, 100},
        KindCase{"backgrounds/GameOver.png", "Spanish", "Erorr, landmark not found ES.^", unchanged, 100}));

// Holds just the two ends of an ending's text; the credits between them are checked by
// TheCreditsRollUpToTheEnd.
struct EndingCase {
    const char* picture;
    const char* language;
    const char* congratulation;
    const char* end;
};

class LandmarkEndings : public LandmarkTest, public ::testing::WithParamInterface<EndingCase> {};

// The table lacks the full text, so the printing time is worked out from what the scene really
// queued.
TEST_P(LandmarkEndings, PrintSlowlyWithTheEndingMusicFromCongratulationToTheEnd) {
    const EndingCase& c = GetParam();
    enterLandmark(c.picture, c.language);
    EXPECT_EQ(eng().audio.music().value_or(""), "audio/ending.mp3");
    const std::string text = queued();
    const bool japanese = std::string(c.language) == "Japanese";
    // Widens the table's strings as the Japanese console does, so that they can match the queued
    // text.
    auto asPrinted = [japanese](const std::string& t) {
        return japanese ? quill::replaceStringOfRomajiWithDoubleWidthCHaracters2(t) : t;
    };
    const std::string first = asPrinted(c.congratulation), last = asPrinted(c.end);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // "starts with" test.
    EXPECT_EQ(text.rfind(first, 0), 0u) << text;
    // Guards the subtraction below: with a text shorter than the ending, the unsigned difference
    // would wrap round to a huge position and substr would throw.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
    waitForLongPrint();
    // Endings take 200 ms a character, twice the delay of the places in the first table.
    EXPECT_NEAR(eng().clock.now() - shownAt, characterCount(text) * 200, 2 * engine::frameMs);
}

INSTANTIATE_TEST_SUITE_P(
    LandmarkEndingTable, LandmarkEndings,
    ::testing::Values(EndingCase{"backgrounds/crown-of-eternity.png", "English", "Congratulations!^", "^^        END.^"},
                      EndingCase{"backgrounds/crown-of-eternity.png", "Japanese", "おめでとうございます!^", "^^        END.^"},
                      EndingCase{"backgrounds/crown-of-eternity.png", "Spanish", "Felicidades!^", "^^        FIN.^"},
                      EndingCase{"backgrounds/altEnding.png", "English", "Congratulations!^", "^^        END.^"},
                      EndingCase{"backgrounds/altEnding.png", "Japanese", "おめでとうございます!^", "^^        END.^"},
                      EndingCase{"backgrounds/altEnding.png", "Spanish", "Felicidades!^", "^^        FIN.^"}));

TEST_F(LandmarkTest, TheCreditsRollUpToTheEnd) {
    enterLandmark("backgrounds/crown-of-eternity.png");
    waitForLongPrint();
    const std::vector<std::string> rows = trimmedRows();
    // The last nine rows. In "^^        END.^" the first mark ends the music line, the second
    // leaves the blank row and the last ends the END row, whose leading spaces survive the
    // trimming.
    const std::vector<std::string> credits = {"",
                                              "Game design, programming and rights",
                                              "The Quillmarsh team",
                                              "",
                                              "Graphics & characters: Quillmarsh art",
                                              "",
                                              "Sound effects & music: Quillmarsh audio",
                                              "",
                                              "        END."};
    // Stepping back nine rows from the end would leave the vector if it held fewer.
    ASSERT_GE(rows.size(), credits.size());
    EXPECT_EQ(std::vector<std::string>(rows.end() - long(credits.size()), rows.end()), credits);
}

TEST_F(LandmarkTest, TheSpeedSettingSlowsThePrint) {
    start(1);
    frames(1);
    // Stored as a text and before the scene is entered. It doubles the usual 100 ms, hence the 200
    // in the last check.
    store().set("speed", "2");
    store().set("language", "English");
    store().set("backgroundImage", "backgrounds/Evermist-Hills.png");
    eng().scenes.gotoScene("showLandmark");
    frames(1);
    const double t0 = eng().clock.now();
    waitForLongPrint();
    EXPECT_NEAR(eng().clock.now() - t0, characterCount("Welcome to Evermist Hills!^") * 200, 2 * engine::frameMs);
}

TEST_F(LandmarkTest, ContinueAfterTheTextGoesBackOnceAndDiscardsTheScene) {
    enterLandmark("backgrounds/Maelstrom-Peak.png");
    waitForLongPrint();
    // Drops the lines logged so far, so that the count below covers the two presses alone.
    eng().log.takeRecent();
    engine::ObjectRef control = store().get("lblContinue").object();
    ASSERT_TRUE(control && control->effectivelyVisible());
    press(*control.get());
    // No frame runs between the presses: the first asks for the scene change, which is still
    // pending when the second arrives and is turned away with the log line.
    press(*control.get());
    const auto log = eng().log.takeRecent();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Already transitioning, skipping"), 1);
    frames(1);
    EXPECT_EQ(scene(), "title");
    // The scene is removed, not merely hidden, so a later visit has to build it anew.
    EXPECT_EQ(eng().scenes.find("showLandmark"), nullptr);
}

TEST_F(LandmarkTest, ContinueWhilePrintingHurriesTheTextWithoutLeaving) {
    enterLandmark("backgrounds/Maelstrom-Peak.png");
    // At 100 ms a character about five are out by now, so the press lands in the middle of the
    // text.
    waitMs(500);
    engine::ObjectRef control = store().get("lblContinue").object();
    ASSERT_TRUE(control);
    press(*control.get());
    frames(5);
    EXPECT_FALSE(app.console().charTimerRunning());
    EXPECT_EQ(scene(), "showLandmark");
    EXPECT_EQ(trimmedRows().front(), "Welcome to Maelstrom Peak!");
    // With the text complete, the same control now leaves the scene.
    press(*control.get());
    frames(1);
    EXPECT_EQ(scene(), "title");
}

TEST_F(LandmarkTest, EachVisitStartsAfresh) {
    enterLandmark("backgrounds/Maelstrom-Peak.png");
    tapContinue();
    frames(1);
    ASSERT_EQ(scene(), "title");
    store().set("backgroundImage", "backgrounds/Enchanted-Spires.png");
    eng().scenes.gotoScene("showLandmark");
    frames(1);
    // The path changed between the visits, so a scene kept from the first one would still show the
    // old picture.
    EXPECT_EQ(picture()->path(), "backgrounds/Enchanted-Spires.png");
    EXPECT_EQ(queued(), "Welcome to Enchanted Spires!^");
    tapContinue();
    frames(1);
    EXPECT_EQ(scene(), "title");  // the guard of the last visit is gone
}

}  // namespace
}  // namespace landmarktest
