#include "backend/texture_presenter.h"

#include <SDL.h>

#include "backend/png_file.h"
#include "display/stage.h"

namespace engine {

TexturePresenter::TexturePresenter(SDL_Renderer* renderer, SdlGraphics& graphics, BackendLog& log)
    : m_tree(std::make_unique<TreeRenderer>(renderer, graphics, log)) {}

TexturePresenter::~TexturePresenter() { dropFrame(); }

void TexturePresenter::dropFrame() {
    if (m_frame) SDL_DestroyTexture(m_frame);
    m_frame = nullptr;
}

void TexturePresenter::deviceLost() {
    m_tree->dropTextures();
    dropFrame();
}

void TexturePresenter::present(const Group& root, bool whole) {
    SDL_Renderer* r = m_tree->sdl();
    if (m_lost) {
        // The target's pixels are gone; a new one is painted whole.
        dropFrame();
        m_lost = false;
    }
    if (!m_frame) {
        m_frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, int(contentWidth),
                                    int(contentHeight));
        whole = true;
    }
    if (m_frame && SDL_SetRenderTarget(r, m_frame) == 0) {
        m_tree->repaint(root, whole);
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);  // the letterbox bands
        SDL_RenderCopy(r, m_frame, nullptr, nullptr);
    } else {
        // No render target on this renderer: the window is painted whole, every time.
        dropFrame();
        m_tree->repaint(root, true);
    }
    SDL_RenderPresent(r);
}

bool TexturePresenter::screenshot(const Group& root, const std::string& file, std::string& error) {
    SDL_Renderer* r = m_tree->sdl();
    const int w = int(contentWidth), h = int(contentHeight);
    // Drawn into a texture of its own with the window's renderer, so the labels'
    // cached textures serve both; the picture's repaint marks are left alone.
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = target && pixels && SDL_SetRenderTarget(r, target) == 0;
    if (ok) {
        m_tree->draw(root);
        ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
        SDL_SetRenderTarget(r, nullptr);
    }
    if (!ok) error = SDL_GetError();
    if (ok) ok = savePng(pixels, file, error);
    if (pixels) SDL_FreeSurface(pixels);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

std::string TexturePresenter::describe() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_tree->sdl(), &info);
    return std::string("a texture of the ") + (info.name ? info.name : "?") + " renderer";
}

}  // namespace engine
