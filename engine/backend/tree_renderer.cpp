/*
 * Draws a display tree through an SDL renderer, either whole or only inside the rectangles that
 * changed. For a repaint, a first walk turns the change marks held in m_state into damage and
 * stores where each changed leaf now lies; a second walk draws, and inside a clip it skips leaves
 * by those stored areas, so the order matters. Both walks start from the same scaled transform and
 * carry position, rotation and alpha down from parent to child. Textures are tied to the renderer,
 * which this class owns and destroys last.
 */
#include "backend/tree_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "backend/image_scaling.h"
#include "backend/rect_painter.h"
#include "display/rect.h"
#include "display/stage.h"

namespace engine {

namespace {

// Out-of-range values are clamped before rounding: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
Uint8 toByte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TreeRenderer::TreeRenderer(SDL_Renderer* renderer, SdlGraphics& graphics, BackendLog& log,
                           SDL_Surface* softwareCanvas)
    : m_renderer(renderer),
      m_canvas(softwareCanvas),
      m_width(int(contentWidth)),
      m_height(int(contentHeight)),
      m_graphics(graphics),
      m_log(log) {
    SDL_assert(!m_canvas || m_canvas->format->format == SDL_PIXELFORMAT_ARGB8888);
}

// The renderer draws straight into `canvas` without owning it, so the surface must outlive the
// returned tree and is freed by the caller, also on failure.
std::unique_ptr<TreeRenderer> TreeRenderer::onCanvas(SDL_Surface& canvas, SdlGraphics& graphics, BackendLog& log,
                                                     std::string& error, float scale) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(&canvas);
    if (!r) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    auto tree = std::make_unique<TreeRenderer>(r, graphics, log, &canvas);
    tree->setOutput(scale, canvas.w, canvas.h);
    return tree;
}

// Only records the numbers: nothing is repainted or marked here, so a caller that changes the
// window picture's size must ask for a whole repaint next.
void TreeRenderer::setOutput(float scale, int w, int h) {
    m_scale = scale;
    m_width = w;
    m_height = h;
}

TreeRenderer::~TreeRenderer() {
    dropTextures();
    // dropTextures() leaves a fresh lifetime behind; it has to end too before SDL_DestroyRenderer
    // frees the remaining textures.
    m_textureLifetime.reset();
    SDL_DestroyRenderer(m_renderer);
}

void TreeRenderer::dropTextures() {
    // Text textures must not free what SDL frees below (or has freed already).
    m_textureLifetime = std::make_unique<Lifetime>();
    m_state.dropCaches();
    m_images.clear();
    for (auto& [cells, t] : m_placeholders) SDL_DestroyTexture(t);
    m_placeholders.clear();
}

unsigned long long TreeRenderer::takeTextRenders() {
    unsigned long long n = m_textRenders;
    m_textRenders = 0;
    return n;
}

// Needs no repaint() beforehand: m_clip is null here, so drawObject consults no stored areas.
// SDL_RenderClear ignores the viewport, so letterbox bands turn black as well.
void TreeRenderer::draw(const Group& root) {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    drawObject(root, DrawTransform::scaled(m_scale), 1);
}

const std::vector<SDL_Rect>& TreeRenderer::repaint(Group& root, bool whole) {
    // watch() stands on the left so that it runs even when `whole` is already true.
    whole = m_state.watch(root) || whole;
    DamageRegion damage{m_width, m_height};
    if (whole) damage.addWhole();
    // Removed objects are no longer reached by the walk below, so the places they leave are added
    // here.
    for (const Bounds& b : m_state.takeRemovedPaint()) damage.add(b);
    // Runs for a whole repaint too, since later partial ones rely on the areas and cleared marks
    // it leaves.
    collect(root, DrawTransform::scaled(m_scale), 1, true, whole, damage);
    m_painted = damage.rects();
    if (damage.whole()) {
        draw(root);
        return m_painted;
    }
    // The full tree is walked for each rectangle, because unchanged objects under or over a
    // changed one must be painted again. Without damage the loop does nothing and the result is
    // empty.
    for (const SDL_Rect& r : m_painted) {
        SDL_RenderSetClipRect(m_renderer, &r);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(m_renderer, &r);
        m_clip = &r;
        drawObject(root, DrawTransform::scaled(m_scale), 1);
        m_clip = nullptr;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return m_painted;
}

// A changed object forces its whole subtree, since moving or fading a group affects every leaf in
// it; changedBelow alone only leads the walk down, past unmarked siblings. Hidden groups are
// walked as well, so that their leaves give up the areas they had painted.
void TreeRenderer::collect(const DisplayObject& o, const DrawTransform& parent, float parentAlpha, bool parentShown,
                           bool forced, DamageRegion& damage) {
    RenderState::Record* marks = m_state.find(o);
    const bool below = marks && marks->changedBelow;
    forced = forced || (marks && marks->changed);
    if (!forced && !below) return;
    if (marks) marks->changed = marks->changedBelow = false;
    const float alpha = parentAlpha * o.alpha();
    const bool shown = parentShown && o.visible() && alpha > 0;
    const DrawTransform frame = parent.child(o.x(), o.y(), o.rotation());
    if (o.type() == ObjectType::group) {
        for (const auto& c : static_cast<const Group&>(o).children()) collect(*c, frame, alpha, shown, forced, damage);
        return;
    }
    if (!forced) return;
    PaintRecord& record = marks ? marks->paint : m_state.at(o).paint;
    // The old area is damaged before it is overwritten: a leaf moved from x 10 to x 50 needs both
    // places repainted, or its former picture would stay.
    if (record.painted) damage.add(record.area);
    record.painted = shown;
    if (!shown) return;
    record.area = paintArea(o, frame);
    damage.add(record.area);
}

// The upright box, in output pixels, around the possibly turned object. A 100 wide rect with
// anchor 0.5 and stroke 4 spans -52 to 52 before the transform.
Bounds TreeRenderer::paintArea(const DisplayObject& o, const DrawTransform& frame) {
    float w = o.width(), h = o.height(), grow = 0;
    float left = -o.anchorX() * w, top = -o.anchorY() * h;
    if (o.type() == ObjectType::text) {
        // What is drawn is the texture, whatever the measure said, where drawText puts it.
        const auto& label = static_cast<const TextLabel&>(o);
        int tw = 0, th = 0;
        float baselineShift = 0;
        textTexture(label, tw, th, &baselineShift);
        const SDL_FPoint centre = textCentre(label, tw, th, baselineShift);
        // The texture is in output pixels and the frame scales again, so 300 pixels at scale 1.5
        // become 200 units.
        w = float(tw) / m_scale;
        h = float(th) / m_scale;
        left = -centre.x / m_scale;
        top = -centre.y / m_scale;
    } else if (o.type() == ObjectType::rect) {
        grow = std::max(0.0f, static_cast<const Rect&>(o).strokeWidth()) / 2;  // the outline is centred on the edge
        left -= grow;
        top -= grow;
    }
    const float right = left + w + 2 * grow, bottom = top + h + 2 * grow;
    // Starts inside out, so the first corner sets all four sides.
    Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Point& corner : {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}}) {
        const Point p = frame.apply(corner.x, corner.y);
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

void TreeRenderer::drawObject(const DisplayObject& o, const DrawTransform& parent, float parentAlpha) {
    if (!o.visible()) return;
    // Groups pass untested because collect() records areas for leaves only.
    if (m_clip && o.type() != ObjectType::group) {
        const RenderState::Record* record = m_state.find(o);
        if (!record || !record->paint.painted) return;
        const Bounds& a = record->paint.area;
        // Areas that merely touch the clip still count as inside; SDL's clip rectangle trims the
        // excess.
        if (a.right < m_clip->x || a.left > m_clip->x + m_clip->w || a.bottom < m_clip->y ||
            a.top > m_clip->y + m_clip->h)
            return;
    }
    const float alpha = parentAlpha * o.alpha();
    if (alpha <= 0) return;
    const DrawTransform frame = parent.child(o.x(), o.y(), o.rotation());
    switch (o.type()) {
        case ObjectType::group:
            for (const auto& c : static_cast<const Group&>(o).children()) drawObject(*c, frame, alpha);
            break;
        case ObjectType::image: drawImage(static_cast<const Image&>(o), frame, alpha); break;
        case ObjectType::rect:
            paintRect(PaintTarget{m_renderer, m_canvas, m_clip}, static_cast<const Rect&>(o), frame, alpha);
            break;
        case ObjectType::text: drawText(static_cast<const TextLabel&>(o), frame, alpha); break;
    }
}

void TreeRenderer::copyTexture(SDL_Texture* texture, SDL_FPoint centre, float w, float h, const DrawTransform& frame,
                               float alpha, bool opaque) {
    // `centre` is the anchor in the texture's pixels and lands on the frame's origin: origin 100
    // and centre 25 put the left edge at 75. Rotation turns about the same point.
    SDL_FRect dst{frame.originX - centre.x, frame.originY - centre.y, w, h};
    if (m_scale != 1 && frame.upright()) {
        // Texts and resampled images have the picture's own pixels: placed on
        // whole pixels, a smoothing renderer copies them without blurring.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    const Uint8 a = toByte(alpha);
    // Turned, even an opaque picture leaves corners that must show what is below.
    const bool copy = opaque && a == 255 && frame.upright();
    // Blend mode and alpha stay with a texture, so they are set anew at every copy.
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyExF(m_renderer, texture, nullptr, &dst, frame.degrees, &centre, SDL_FLIP_NONE);
}

void TreeRenderer::drawImage(const Image& image, const DrawTransform& frame, float alpha) {
    float w = image.width() * m_scale, h = image.height() * m_scale;
    ImageTexture t;
    if (!image.missing() && m_scale != 1) {
        w = float(wholePixels(w));
        h = float(wholePixels(h));
        t = scaledImageTexture(image.path(), int(w), int(h), image.pixelArt());
    } else if (!image.missing()) {
        t = imageTexture(image.path(), image.pixelArt());
    }
    // Also reached when loading gave no texture; the placeholder is stretched to w by h and
    // blended.
    if (!t.texture) t = ImageTexture{placeholder(image.width(), image.height()), false};
    if (t.texture) copyTexture(t.texture, {image.anchorX() * w, image.anchorY() * h}, w, h, frame, alpha, t.opaque);
}

void TreeRenderer::drawText(const TextLabel& label, const DrawTransform& frame, float alpha) {
    int w = 0, h = 0;
    float baselineShift = 0;
    SDL_Texture* t = textTexture(label, w, h, &baselineShift);
    if (!t) return;
    // The label colour's alpha is applied at the copy: 0.5 on a half-transparent parent gives
    // 0.25, byte 64.
    copyTexture(t, textCentre(label, w, h, baselineShift), float(w), float(h), frame, alpha * label.color().a, false);
}

// Shared by paintArea and drawText, so the damaged area matches what is drawn. Above scale 1, a
// label 100 wide with anchor 0.5 at scale 1.5 is centred at 75 even if its texture is 152 wide; a
// baselineShift of 1 moves it one pixel down.
SDL_FPoint TreeRenderer::textCentre(const TextLabel& label, int w, int h, float baselineShift) const {
    if (m_scale <= 1) return {label.anchorX() * float(w), label.anchorY() * float(h)};
    // Glyphs set at another size round their extents and baseline their own
    // way: the label is placed where the measured one lies on the picture,
    // baseline on baseline, so that words, rows and their centres stay where
    // the content has them.
    return {label.anchorX() * label.width() * m_scale, label.anchorY() * label.height() * m_scale - baselineShift};
}

}  // namespace engine
