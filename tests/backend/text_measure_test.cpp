// Text metrics of the real fonts: the console grid needs the ume font's
// half-width glyphs at exactly half the full-width ones, and a label's measured
// size must be the size of the texture that is drawn for it.
#include <SDL.h>

#include "backend/headless_fixture.h"

namespace backendtest {
namespace {

using engine::Size;
using engine::TextAlign;
using engine::TextStyle;

class TextMeasureTest : public HeadlessTest {
protected:
    engine::SdlGraphics& graphics() { return static_cast<engine::SdlGraphics&>(backend.graphics()); }
    Size measure(const std::string& text, const TextStyle& style) { return graphics().measureText(text, style); }
};

TEST_F(TextMeasureTest, UmeHalfWidthIsExactlyHalfOfFullWidthAtSize64) {
    const TextStyle style{umeFont, 64};
    // Half-width ASCII against full-width forms and kana.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "\xEF\xBD\x81"},       // a, U+FF41
        {"1", "\xEF\xBC\x91"},       // 1, U+FF11
        {"#", "\xE3\x81\x82"},       // #, U+3042
        {" ", "\xE3\x80\x80"},       // blank, ideographic space
        {"ab", "\xE6\x97\xA5"},      // two halves make one full: U+65E5
    };
    for (const auto& [half, full] : cases) {
        const float unitHalf = measure(half, style).w / float(half.size());
        EXPECT_GT(unitHalf, 0) << half;
        EXPECT_EQ(unitHalf * 2, measure(full, style).w) << half << " vs " << full;
    }
    // A row of 40 half-width cells is as wide as 20 full-width ones.
    std::string halves(40, 'x'), fulls;
    for (int i = 0; i < 20; ++i) fulls += "\xEF\xBC\xB8";  // U+FF38
    EXPECT_EQ(measure(halves, style).w, measure(fulls, style).w);
}

TEST_F(TextMeasureTest, MeasuredSizeIsTheRenderedSize) {
    const std::string longText = "The caravan rolls on through the marsh while the rain keeps falling";
    const struct {
        std::string text;
        TextStyle style;
    } cases[] = {
        {"Hello", {umeFont, 64}},
        {"Hello", {engine::systemFont, 40}},
        {"one\ntwo lines", {umeFont, 32}},
        {"one\n\nthree, one empty", {engine::systemFont, 24}},
        {longText, {engine::systemFont, 30, 400}},
        {longText, {engine::systemFont, 30, 400, TextAlign::center}},
        {longText, {umeFont, 30, 350, TextAlign::right}},
        {"short", {umeFont, 30, 600}},
        {"short", {umeFont, 30, 600, TextAlign::center}},
    };
    for (const auto& c : cases) {
        const Size m = measure(c.text, c.style);
        SDL_Surface* s = graphics().renderText(c.text, c.style, engine::colors::white);
        ASSERT_NE(s, nullptr) << c.text;
        EXPECT_EQ(m.w, float(s->w)) << c.text << " wrap " << c.style.wrapWidth;
        EXPECT_EQ(m.h, float(s->h)) << c.text << " wrap " << c.style.wrapWidth;
        SDL_FreeSurface(s);
    }
}

TEST_F(TextMeasureTest, LinesAndWrappingAddHeight) {
    const TextStyle one{umeFont, 32};
    const float line = measure("x", one).h;
    EXPECT_GT(measure("x\nx", one).h, line);
    EXPECT_GT(measure("x\nx\nx", one).h, measure("x\nx", one).h);
    // The widest line sets the width.
    EXPECT_EQ(measure("ab\nabcd\nabc", one).w, measure("abcd", one).w);

    const std::string words = "many short words that cannot fit on one line of the block";
    TextStyle wrapped{umeFont, 32, 300};
    const Size w = measure(words, wrapped);
    EXPECT_LE(w.w, 300);
    EXPECT_GE(w.h, 3 * line);
}

TEST_F(TextMeasureTest, EmptyTextHasNoWidthButOneLine) {
    const TextStyle style{umeFont, 32};
    const Size e = measure("", style);
    EXPECT_EQ(e.w, 0);
    EXPECT_EQ(e.h, measure("x", style).h);
}

TEST_F(TextMeasureTest, InvalidUtf8IsMeasuredAsReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string broken, clean;
    } cases[] = {
        {"ab\xC3", "ab" + fffd},                 // half of a two-byte letter, cut by a wrap
        {"\xFF\xFE", fffd + fffd},               // bytes that never start a letter
        {"\xE3\x81" "a", fffd + fffd + "a"},     // a three-byte letter cut short
        {"\xC0\xAF", fffd + fffd},               // an overlong form
    };
    for (const TextStyle& style : {TextStyle{umeFont, 40}, TextStyle{engine::systemFont, 40, 200}}) {
        for (const auto& c : cases) {
            const Size b = measure(c.broken, style), k = measure(c.clean, style);
            EXPECT_GT(b.w, 0);
            EXPECT_EQ(b.w, k.w);
            EXPECT_EQ(b.h, k.h);
            SDL_Surface* s = graphics().renderText(c.broken, style, engine::colors::white);
            EXPECT_NE(s, nullptr);
            SDL_FreeSurface(s);
        }
    }
}

TEST_F(TextMeasureTest, UnknownFontFallsBackToTheSystemFontAndLogsOnce) {
    engine.log.takeRecent();
    const TextStyle missing{"fonts/no-such-font.ttf", 30};
    const TextStyle system{engine::systemFont, 30};
    EXPECT_EQ(measure("Hello", missing).w, measure("Hello", system).w);
    measure("again", missing);
    int mentions = 0;
    for (const std::string& l : engine.log.takeRecent())
        if (l.find("no-such-font.ttf") != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1);
}

TEST_F(TextMeasureTest, ImageSizeIsTheFilesOwnOrNothing) {
    const std::string path = "backgrounds/Quillmarsh-Intro-screen.png";
    Picture file(engine.paths.resource(path));
    ASSERT_TRUE(file.loaded());
    const auto size = graphics().imageSize(path);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->w, float(file.width()));
    EXPECT_EQ(size->h, float(file.height()));
    EXPECT_FALSE(graphics().imageSize("img/no-such-image.png").has_value());
}

}  // namespace
}  // namespace backendtest
