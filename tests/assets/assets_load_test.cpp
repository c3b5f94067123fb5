// Every image, sound and music file the game names exists under its exact name,
// loads, and has the size the game draws it at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The path is relative to the assets directory, and the size is in pixels.
struct ImageAsset {
    const char* path;
    int w, h;
};

// Names must match the files letter for letter, odd spellings and capitals included, because a
// case-sensitive file system finds nothing else. Renaming or resizing a picture means changing its
// row here too. The map painting's 1500 by 800 is also asserted by the test that compares the
// level with the painting.
const ImageAsset images[] = {
    {"animations/caravan/caravan1.png", 100, 100},
    {"animations/caravan/caravan2.png", 100, 100},
    {"animations/caravan/caravan3.png", 100, 100},
    {"animations/caravan/caravan4.png", 100, 100},
    {"animations/caravan/caravan5.png", 100, 100},
    {"animations/caravan/caravan6.png", 100, 100},
    {"animations/caravan/caravan7.png", 100, 100},
    {"animations/caravan/caravan8.png", 100, 100},
    {"backgrounds/Angry-Goblin1.png", 1000, 800},
    {"backgrounds/Angry-Goblin2.png", 1000, 800},
    {"backgrounds/Angry-Goblin3.png", 1000, 800},
    {"backgrounds/Enchanted-Spires.png", 1000, 800},
    {"backgrounds/Evermist-Hills.png", 1000, 800},
    {"backgrounds/GameOver.png", 1000, 800},
    {"backgrounds/Maelstrom-Peak.png", 1000, 800},
    {"backgrounds/Quillmarsh-Intro-screen.png", 1400, 800},
    {"backgrounds/Tavern-of-a-Thousand-Tales.png", 1400, 800},
    {"backgrounds/adventurer1.png", 1000, 800},
    {"backgrounds/adventurer2.png", 1000, 800},
    {"backgrounds/adventurer3.png", 1000, 800},
    {"backgrounds/adventurer4.png", 1000, 800},
    {"backgrounds/altEnding.png", 1000, 800},
    {"backgrounds/crown-of-eternity.png", 1000, 800},
    {"backgrounds/defeat.png", 1400, 800},
    {"backgrounds/fiveHeroinesAtTable.png", 1000, 800},
    {"backgrounds/frozen-tundra.png", 1000, 800},
    {"backgrounds/human-shop.png", 1400, 800},
    {"backgrounds/newMapCropped.png", 1500, 800},
    {"backgrounds/nighhtshade.png", 1000, 800},
    {"backgrounds/unicorn-stable.png", 1000, 800},
    {"backgrounds/you.png", 1000, 800},
    {"img/arc.png", 160, 80},
    {"img/arrowDown.png", 100, 100},
    {"img/arrowLeft.png", 100, 100},
    {"img/arrowRight.png", 100, 100},
    {"img/arrowUp.png", 100, 100},
    {"img/block-blue.png", 32, 32},
    {"img/block-green.png", 32, 32},
    {"img/block-red.png", 32, 32},
    {"img/block-white.png", 32, 32},
    {"img/block.png", 32, 32},
    {"img/bush.png", 64, 64},
    {"img/camping.png", 200, 200},
    {"img/fireButton.png", 100, 100},
    {"img/ghostFacingBackword.png", 64, 64},
    {"img/ghostFacingFoward.png", 64, 64},
    {"img/ghostFacingLeft.png", 64, 64},
    {"img/ghostFacingRight.png", 64, 64},
    {"img/goHunting.png", 1500, 800},
    {"img/greenSlimeFacingBackword.png", 64, 64},
    {"img/greenSlimeFacingFoward.png", 64, 64},
    {"img/greenSlimeFacingLeft.png", 64, 64},
    {"img/greenSlimeFacingRight.png", 64, 64},
    {"img/mageFacingForward.png", 64, 64},
    {"img/mageFacingForwardWalk1.png", 64, 64},
    {"img/mageFacingForwardWalk2.png", 64, 64},
    {"img/mageFacingLeftCollapsed.png", 64, 64},
    {"img/mageFacingLeftWalk1.png", 64, 64},
    {"img/mageFacingLefttWalk2.png", 64, 64},
    {"img/mageFacingRightCollapsed.png", 64, 64},
    {"img/mageFacingRightWalk1.png", 64, 64},
    {"img/mageFacingRightWalk2.png", 64, 64},
    {"img/mageFacingbackwardWalk1.png", 64, 64},
    {"img/mageFacingbackwardWalk2.png", 64, 64},
    {"img/ok.png", 200, 100},
    {"img/power-up.png", 64, 64},
    {"img/purpleSlimeFacingBackword.png", 64, 64},
    {"img/purpleSlimeFacingFoward.png", 64, 64},
    {"img/purpleSlimeFacingLeft.png", 64, 64},
    {"img/purpleSlimeFacingRight.png", 64, 64},
    {"img/statusButton.png", 100, 100},
    {"img/taming-wild-unicorn.png", 200, 200},
    {"img/tmp-fireball.png", 64, 64},
    {"img/tmp-frezeball.png", 64, 64},
    {"img/unCurse.png", 200, 200},
    {"img/useHPpotion.png", 200, 200},
    {"img/useMPpotion.png", 200, 200},
};

// These paths also start at the assets directory. Each one must decode as MP3, so a file in
// another format does not belong in this list.
const char* sounds[] = {
    "audio/Boooo-Remastered.mp3",
    "audio/Dead.mp3",
    "audio/Gameover.mp3",
    "audio/Ice.mp3",
    "audio/QuillmarshOpening.mp3",
    "audio/ending.mp3",
    "audio/fuego.mp3",
    "audio/glissando.mp3",
    "audio/into-the-battle.mp3",
    "audio/town.mp3",
};

std::string assetPath(const char* name) { return std::string(QUILLMARSH_ASSETS_DIR) + "/" + name; }

TEST(AssetsTest, EveryImageLoadsAtItsDrawnSize) {
    for (const ImageAsset& a : images) {
        // The file is decoded into a plain surface in memory, so this test needs no window or
        // renderer.
        SDL_Surface* s = IMG_Load(assetPath(a.path).c_str());
        // A null surface ends the test at the first picture that fails to load, since its size
        // could not be read. A wrong size is only recorded, so one run can report several of them.
        ASSERT_NE(s, nullptr) << a.path << ": " << IMG_GetError();
        EXPECT_EQ(s->w, a.w) << a.path;
        EXPECT_EQ(s->h, a.h) << a.path;
        // The surface belongs to this loop and is freed before the next picture is loaded, so the
        // decoded backgrounds do not pile up in memory.
        SDL_FreeSurface(s);
    }
}

TEST(AssetsTest, EverySoundAndThemeDecodesAsMp3) {
    // Decoding needs an opened mixer; the dummy driver opens one on any machine.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The hint has to be set before this call, because SDL picks its audio driver when the
    // subsystem starts.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Mix_Init returns a mask of the decoders that are ready, not an error code, so the MP3 bit is
    // picked out and must be set.
    ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
    // Opens 44100 Hz, signed 16-bit samples in the machine's byte order, two channels, and buffers
    // of 1024 sample frames.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const char* name : sounds) {
        // Loaded as music rather than as a chunk, so a long theme need not be decoded whole into
        // memory.
        Mix_Music* m = Mix_LoadMUS(assetPath(name).c_str());
        ASSERT_NE(m, nullptr) << name << ": " << Mix_GetError();
        // Loading alone is not enough: the mixer must also report that it treats the file as MP3.
        EXPECT_EQ(Mix_GetMusicType(m), MUS_MP3) << name;
        // Music has to be freed while the mixer is still open, so this stays inside the loop,
        // ahead of the shutdown.
        Mix_FreeMusic(m);
    }
    // Shutdown runs in the reverse order of the start: the device first, then the decoders, then
    // SDL's audio subsystem that both rest on.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
