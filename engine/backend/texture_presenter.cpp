#include "backend/texture_presenter.h"

#include <SDL.h>

#include "backend/png_file.h"
#include "display/stage.h"

namespace engine {

TexturePresenter::TexturePresenter(SDL_Window* window, SDL_Renderer* renderer, SdlGraphics& graphics,
                                   BackendLog& log, bool keptBackBuffer)
    : m_window(window),
      m_tree(std::make_unique<TreeRenderer>(renderer, graphics, log)),
      m_keptBackBuffer(keptBackBuffer) {}

TexturePresenter::~TexturePresenter() { dropFrame(); }

void TexturePresenter::dropFrame() {
    if (m_frame) SDL_DestroyTexture(m_frame);
    m_frame = nullptr;
}

void TexturePresenter::deviceLost() {
    m_tree->dropTextures();
    dropFrame();
}

Letterbox TexturePresenter::outputBox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_tree->sdl(), &w, &h);
    return Letterbox::fit(w, h);
}

void TexturePresenter::presentIntoKeptBuffer(Group& root, bool whole) {
    SDL_Renderer* r = m_tree->sdl();
    const Letterbox box = outputBox();
    if (m_lost || box.w != m_box.w || box.h != m_box.h || box.x != m_box.x || box.y != m_box.y) {
        m_tree->setOutput(float(box.scale), box.w, box.h);
        whole = true;  // a resized canvas starts cleared
        m_lost = false;
    }
    m_box = box;
    // A whole repaint clears the whole canvas, the bands included.
    const SDL_Rect to = box.area();
    SDL_RenderSetViewport(r, &to);
    m_tree->repaint(root, whole);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderPresent(r);
}

void TexturePresenter::present(Group& root, bool whole) {
    if (m_keptBackBuffer) {
        presentIntoKeptBuffer(root, whole);
        return;
    }
    SDL_Renderer* r = m_tree->sdl();
    const Letterbox box = outputBox();
    if (m_lost || box.w != m_box.w || box.h != m_box.h) {
        // The target's pixels are gone, or the window has another size: a new
        // one is painted whole.
        dropFrame();
        m_lost = false;
    }
    m_box = box;
    if (!m_frame) {
        m_frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
        // Copied pixel for pixel: no smoothing may touch it on the way.
        if (m_frame) SDL_SetTextureScaleMode(m_frame, SDL_ScaleModeNearest);
        m_tree->setOutput(float(box.scale), box.w, box.h);
        whole = true;
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    if (m_frame && SDL_SetRenderTarget(r, m_frame) == 0) {
        m_tree->repaint(root, whole);
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);  // the letterbox bands
        const SDL_Rect to = box.area();
        SDL_RenderCopy(r, m_frame, nullptr, &to);
    } else {
        // No render target on this renderer: the window is painted whole, every time.
        dropFrame();
        SDL_RenderClear(r);
        const SDL_Rect to = box.area();
        SDL_RenderSetViewport(r, &to);
        m_tree->repaint(root, true);
        SDL_RenderSetViewport(r, nullptr);
    }
    SDL_RenderPresent(r);
}

void TexturePresenter::toContent(float& x, float& y) const {
    // Mouse positions come in the window's units; the picture is laid out in
    // the renderer's pixels.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_tree->sdl(), &ow, &oh);
    if (ww > 0 && wh > 0) {
        x = x * float(ow) / float(ww);
        y = y * float(oh) / float(wh);
    }
    outputBox().toContent(x, y);
}

bool TexturePresenter::screenshot(Group& root, const std::string& file, std::string& error) {
    SDL_Renderer* r = m_tree->sdl();
    const int w = int(contentWidth), h = int(contentHeight);
    // Drawn into a texture of its own with the window's renderer, so the labels'
    // text textures serve both; what it knows of the window's picture is left alone.
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = target && pixels && SDL_SetRenderTarget(r, target) == 0;
    if (ok) {
        // At the content size, whatever the window's; the window's own picture
        // goes on at its size (its texts are rasterised again on their next repaint).
        const float scale = m_tree->scale();
        m_tree->setOutput(1, w, h);
        m_tree->draw(root);
        m_tree->setOutput(scale, m_box.w, m_box.h);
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
    const std::string renderer = std::string(info.name ? info.name : "?") + " renderer";
    return m_keptBackBuffer ? "the kept drawing buffer of the " + renderer : "a texture of the " + renderer;
}

}  // namespace engine
