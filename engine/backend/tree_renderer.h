#pragma once
// Draws a display tree with an SDL_Renderer onto a picture of the content area:
// 1724 x 1024 pixels for offscreen screenshots (and a window of that size), or
// the window's own size, where texts are rasterised and images resampled at
// that size (setOutput). Image textures are kept per resource path and drawn
// size (ImageCache); a text's texture is kept in the label's record
// (RenderState) and rendered again only when the label's content revision or
// the picture's scale changes.
//
// Two ways to paint: draw() paints the whole tree; repaint() keeps a picture up
// to date by painting again only where it changed since the last repaint (the
// renderer watches the tree for that and keeps what it painted where, see
// render_state.h), clipped to those rectangles. Both give the same pixels.
// Internal to engine/backend.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "backend/backend_log.h"
#include "backend/damage_region.h"
#include "backend/draw_transform.h"
#include "backend/image_cache.h"
#include "backend/render_state.h"
#include "backend/sdl_graphics.h"
#include "core/lifetime.h"
#include "display/group.h"
#include "display/image.h"
#include "display/text_label.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class TreeRenderer {
public:
    // Takes ownership of `renderer` and destroys it last. `softwareCanvas`, when
    // given, is the ARGB8888 surface a software `renderer` draws into, whose
    // pixels translucent fills may then blend directly (see rect_painter.h).
    TreeRenderer(SDL_Renderer* renderer, SdlGraphics& graphics, BackendLog& log,
                 SDL_Surface* softwareCanvas = nullptr);
    // A renderer that paints into `canvas` (ARGB8888, the content size times
    // `scale`; not owned) with SDL's software renderer, or null with `error`
    // saying why.
    static std::unique_ptr<TreeRenderer> onCanvas(SDL_Surface& canvas, SdlGraphics& graphics, BackendLog& log,
                                                  std::string& error, float scale = 1);
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;
    ~TreeRenderer();

    SDL_Renderer* sdl() const { return m_renderer; }
    // The picture drawn from now on: `scale` pixels per content unit, w x h
    // pixels (the content area's size times the scale, rounded). The default
    // is the content area itself at scale 1. The next repaint must be whole.
    void setOutput(float scale, int w, int h);
    float scale() const { return m_scale; }
    // Clears to black and draws the tree (nothing is presented). Leaves what
    // repaint() knows alone, so it can paint a screenshot beside the window's
    // picture. A renderer that only draws does not watch the tree: it keeps its
    // texts' textures until it is destroyed, so it is for a picture or two.
    void draw(const Group& root);
    // Brings the picture in the current target (of the output size) up to date:
    // the areas that changed since the last repaint are cleared and painted
    // again, or all of it when `whole` (a new or lost target) or when this is
    // the first repaint of `root` (from then on the renderer watches it, in the
    // place of any renderer before). Answers the rectangles painted, in the
    // picture's pixels; none when nothing changed. One target only: the
    // changes it takes are gone for any other.
    const std::vector<SDL_Rect>& repaint(Group& root, bool whole);
    // Texts rendered to textures since the last call.
    unsigned long long takeTextRenders();
    // Forgets every texture, e.g. after the device lost them.
    void dropTextures();

private:
    // Takes the change marks below `o`, updates the paint records of the
    // leaves they concern and adds their old and new areas to `damage`.
    void collect(const DisplayObject& o, const DrawTransform& parent, float parentAlpha, bool parentShown,
                 bool forced, DamageRegion& damage);
    // The part of the picture the leaf's pixels fall in, placed by `frame`.
    Bounds paintArea(const DisplayObject& o, const DrawTransform& frame);
    void drawObject(const DisplayObject& o, const DrawTransform& parent, float parentAlpha);
    void drawImage(const Image& image, const DrawTransform& frame, float alpha);
    void drawText(const TextLabel& label, const DrawTransform& frame, float alpha);
    // Copies `texture` at w x h picture pixels with its point `centre` (pixels
    // from its top left) on the frame's origin, turned about it with the frame;
    // an `opaque` texture is copied without blending where that gives the same pixels.
    void copyTexture(SDL_Texture* texture, SDL_FPoint centre, float w, float h, const DrawTransform& frame,
                     float alpha, bool opaque);
    // A null texture when it cannot be loaded (logged once). Pixel art has a
    // texture of its own that scales with nearest-neighbour.
    ImageTexture imageTexture(const std::string& path, bool pixelArt);
    // The image resampled to w x h pixels once (ImageCache keeps it), for a
    // picture at another scale than the content area's.
    ImageTexture scaledImageTexture(const std::string& path, int w, int h, bool pixelArt);
    SDL_Texture* textureOf(SDL_Surface& s, bool& opaque);
    SDL_Texture* placeholder(float w, float h);
    SDL_Texture* textTexture(const TextLabel& label, int& w, int& h, float* baselineShift = nullptr);
    // Where the label's texture of w x h pixels has its anchor point, in
    // pixels from its top left (drawText and paintArea agree through it).
    SDL_FPoint textCentre(const TextLabel& label, int w, int h, float baselineShift) const;
    // The label's text at the picture's scale (a new surface), and how far its
    // baseline lies above the scaled content's (SdlGraphics::baselineShift).
    SDL_Surface* renderedText(const TextLabel& label, float& baselineShift);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_canvas;  // not owned; null unless software
    float m_scale = 1;      // picture pixels per content unit
    int m_width, m_height;  // the picture, in pixels
    SdlGraphics& m_graphics;
    BackendLog& m_log;
    RenderState m_state;                                         // per object: changes, paint, text texture
    ImageCache m_images;                                         // by path (and pixel-art mark)
    std::map<std::pair<int, int>, SDL_Texture*> m_placeholders;  // by checker cells
    unsigned long long m_textRenders = 0;
    const SDL_Rect* m_clip = nullptr;  // while repainting: leaves outside it are skipped
    std::vector<SDL_Rect> m_painted;
    // Text textures check this before freeing theirs: once it ends, the
    // renderer (and every texture with it) is gone or going.
    std::unique_ptr<Lifetime> m_textureLifetime = std::make_unique<Lifetime>();
};

}  // namespace engine
