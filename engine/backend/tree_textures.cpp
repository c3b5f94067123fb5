#include "backend/tree_renderer.h"

// The renderer's textures: pictures as loaded or resampled to their drawn
// size, the missing-image checker, and each label's text at the output's scale.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "backend/image_scaling.h"
#include "backend/opaque_image.h"

namespace engine {

namespace {

constexpr float checkerCell = 16;  // content units per square of the missing-image checker
constexpr int maxCheckerCells = 128;

// A label's texture, valid for one content revision and one scale.
struct TextTexture : RenderCache {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    unsigned revision = 0;
    float scale = 1;
    float baselineShift = 0;  // see SdlGraphics::baselineShift
    // The label it was made for: a renderer that only draws hears of no
    // removal, and a new label at a dead one's address must not find its texture.
    LifetimeToken labelAlive;
    LifetimeToken rendererAlive;
    ~TextTexture() override {
        if (texture && isAlive(rendererAlive)) SDL_DestroyTexture(texture);
    }
};

}  // namespace

ImageTexture TreeRenderer::imageTexture(const std::string& path, bool pixelArt) {
    const std::string key = pixelArt ? path + "\n(nearest)" : path;
    ImageTexture t;
    if (m_images.find(key, t)) return t;
    if (SDL_Surface* s = m_graphics.decodeImage(path)) {
        t.texture = textureOf(*s, t.opaque);
        SDL_FreeSurface(s);
    }
    // copyTexture chooses the blend mode at every draw.
    if (!t.texture) m_log.line("Image could not be drawn: " + path + " (" + IMG_GetError() + ")");
    else if (pixelArt) SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeNearest);
    m_images.put(key, t);
    return t;
}

SDL_Texture* TreeRenderer::textureOf(SDL_Surface& s, bool& opaque) {
    // In the canvas's own format an opaque picture is copied or stretched
    // straight into the canvas, with no conversion on every draw.
    SDL_Surface* inCanvasFormat = everyPixelOpaque(s) ? opaqueInCanvasFormat(s) : nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, inCanvasFormat ? inCanvasFormat : &s);
    opaque = inCanvasFormat && t;
    if (inCanvasFormat) SDL_FreeSurface(inCanvasFormat);
    return t;
}

ImageTexture TreeRenderer::scaledImageTexture(const std::string& path, int w, int h, bool pixelArt) {
    const std::string key = path + "\n" + std::to_string(w) + "x" + std::to_string(h) + (pixelArt ? " (nearest)" : "");
    ImageTexture t;
    if (m_images.find(key, t)) return t;
    if (SDL_Surface* s = m_graphics.decodeImage(path)) {
        // Pixel art keeps square texels at any scale; the rest is resampled smoothly.
        SDL_Surface* scaled =
            pixelArt ? stretchedPixelArt(*s, w, h) : scaledImage(*s, w, h, everyPixelOpaque(*s));
        if (scaled) {
            t.texture = textureOf(*scaled, t.opaque);
            SDL_FreeSurface(scaled);
        }
        SDL_FreeSurface(s);
    }
    if (!t.texture) m_log.line("Image could not be drawn: " + path + " (" + SDL_GetError() + ")");
    m_images.put(key, t);
    return t;
}

// A magenta and black checker, one texel per square, stretched without smoothing.
SDL_Texture* TreeRenderer::placeholder(float w, float h) {
    const int cx = std::clamp(int(std::ceil(w / checkerCell)), 1, maxCheckerCells);
    const int cy = std::clamp(int(std::ceil(h / checkerCell)), 1, maxCheckerCells);
    auto key = std::make_pair(cx, cy);
    auto it = m_placeholders.find(key);
    if (it != m_placeholders.end()) return it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cx, cy, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255), black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    for (int y = 0; y < cy; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < cx; ++x) row[x] = (x + y) % 2 == 0 ? magenta : black;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    m_placeholders[key] = t;
    return t;
}

// Smaller than the content, a text is the content's raster resampled as the
// images are: its letters then weigh what they weigh in the full picture
// (glyphs set small come out lighter: their stems are not the full size's
// stems scaled), and its rows lie exactly where the content's do. Larger,
// the glyphs are set at the picture's size, as sharp as it allows.
SDL_Surface* TreeRenderer::renderedText(const TextLabel& label, float& baselineShift) {
    baselineShift = 0;
    if (m_scale >= 1) {
        baselineShift = m_graphics.baselineShift(label.style(), m_scale);
        return m_graphics.renderText(label.text(), label.style(), label.color(), m_scale);
    }
    SDL_Surface* full = m_graphics.renderText(label.text(), label.style(), label.color());
    if (!full) return nullptr;
    SDL_Surface* small =
        scaledImage(*full, wholePixels(float(full->w) * m_scale), wholePixels(float(full->h) * m_scale), false);
    SDL_FreeSurface(full);
    return small;
}

SDL_Texture* TreeRenderer::textTexture(const TextLabel& label, int& w, int& h, float* baselineShift) {
    std::unique_ptr<RenderCache>& slot = m_state.at(label).cache;
    auto* cached = static_cast<TextTexture*>(slot.get());
    const bool fresh = cached && cached->revision == label.contentRevision() && cached->scale == m_scale &&
                       isAlive(cached->labelAlive) && isAlive(cached->rendererAlive);
    if (!fresh) {
        auto entry = std::make_unique<TextTexture>();
        entry->revision = label.contentRevision();
        entry->scale = m_scale;
        entry->labelAlive = label.lifetime();
        entry->rendererAlive = m_textureLifetime->token();
        if (SDL_Surface* s = renderedText(label, entry->baselineShift)) {
            ++m_textRenders;
            entry->texture = SDL_CreateTextureFromSurface(m_renderer, s);
            entry->w = s->w;
            entry->h = s->h;
            SDL_FreeSurface(s);
        }
        cached = entry.get();
        slot = std::move(entry);
    }
    w = cached->w;
    h = cached->h;
    if (baselineShift) *baselineShift = cached->baselineShift;
    return cached->texture;
}

}  // namespace engine
