// The browser's bare loop, what the page's hunt is measured against: an
// Emscripten SDL2 program that, on every animation frame, clears its canvas
// and draws one full-screen map and six text rows, the least a game that
// redraws everything each frame does. Built by tools/run-web-bench.sh into
// BUILD/bench-site/bare.html beside the game's page; the same canvas rules
// (it fills the page, at the screen's pixel ratio).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <string>
#include <vector>

namespace {

struct Bare {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* map = nullptr;
    std::vector<SDL_Texture*> rows;
    std::vector<SDL_Rect> places;
};

void frame(void* arg) {
    auto& b = *static_cast<Bare*>(arg);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
    SDL_RenderClear(b.renderer);
    SDL_RenderCopy(b.renderer, b.map, nullptr, nullptr);
    for (std::size_t i = 0; i < b.rows.size(); ++i) SDL_RenderCopy(b.renderer, b.rows[i], nullptr, &b.places[i]);
    SDL_RenderPresent(b.renderer);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window =
        SDL_CreateWindow("bare loop", 0, 0, 1724, 1024, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    static Bare b;
    b.renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!b.renderer) return 1;
    SDL_RenderSetLogicalSize(b.renderer, 1724, 1024);
    b.map = IMG_LoadTexture(b.renderer, "/bench/newMapCropped.png");
    TTF_Font* font = TTF_OpenFont("/bench/ume-tgc5.ttf", 48);
    if (!b.map || !font) return 1;
    for (int i = 0; i < 6; ++i) {
        const std::string text = "Row " + std::to_string(i + 1) + ": the caravan rolls north through the mist.";
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return 1;
        b.rows.push_back(SDL_CreateTextureFromSurface(b.renderer, s));
        b.places.push_back(SDL_Rect{40, 40 + i * 68, s->w, s->h});
        SDL_FreeSurface(s);
    }
    EM_ASM({ Module['barePresented'] = true; });
    emscripten_set_main_loop_arg(frame, &b, 0, false);
    return 0;
}
