/*
 * Renders the text rows to textures once, then only clears, copies and presents each frame, so the
 * loop's cost holds no text rendering. Vsync and a deadline kept in performance-counter ticks pace
 * it together. Events are drained and ignored; elapsed time alone ends the loop.
 */
#include "bare_loop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

int runBareLoop(const char* resourceDir, int windowW, int windowH, double seconds) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0 || TTF_Init() != 0) return 1;
    // SDL reads this hint when a texture is created, so it is set before the map and the rows are
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW,
                                          windowH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                             : nullptr;
    if (!r) return 1;
    SDL_RenderSetLogicalSize(r, 1724, 1024);
    const std::string dir = resourceDir;
    SDL_Texture* map = IMG_LoadTexture(r, (dir + "/backgrounds/newMapCropped.png").c_str());
    TTF_Font* font = TTF_OpenFont((dir + "/fonts/ume-tgc5.ttf").c_str(), 48);
    if (!map || !font) return 1;
    std::vector<SDL_Texture*> rows;
    std::vector<SDL_Rect> places;
    for (int i = 0; i < 14; ++i) {
        const std::string text = "Row " + std::to_string(i + 1) + ": the caravan rolls north through the mist.";
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return 1;
        rows.push_back(SDL_CreateTextureFromSurface(r, s));
        // The last row, i = 13, starts at 40 + 13 * 68 = 924, inside the logical height of 1024.
        places.push_back(SDL_Rect{40, 40 + i * 68, s->w, s->h});
        SDL_FreeSurface(s);
    }
    const Uint64 freq = SDL_GetPerformanceFrequency(), period = freq / 60, start = SDL_GetPerformanceCounter();
    Uint64 next = start;
    bool first = true;
    while (double(SDL_GetPerformanceCounter() - start) / double(freq) < seconds) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, map, nullptr, nullptr);
        for (std::size_t i = 0; i < rows.size(); ++i) SDL_RenderCopy(r, rows[i], nullptr, &places[i]);
        SDL_RenderPresent(r);
        if (first) {
            std::puts("presented");
            // Into a pipe stdout is fully buffered: without the flush a parent waiting for this
            // line would get it only at exit.
            std::fflush(stdout);
            first = false;
        }
        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The delay is cut to whole milliseconds (4.7 becomes 4), but the deadline moves by full
        // periods, so the loss does not add up. A frame more than one period late restarts the
        // deadline, which prevents a burst of undelayed frames.
        if (now < next) SDL_Delay(Uint32((next - now) * 1000 / freq));
        else if (now - next > period) next = now;
    }
    for (SDL_Texture* t : rows) SDL_DestroyTexture(t);
    SDL_DestroyTexture(map);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}

}  // namespace bench
