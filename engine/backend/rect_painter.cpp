#include "backend/rect_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "backend/blend_fill.h"

namespace engine {

namespace {

SDL_Color toSdl(Color c, float alpha) {
    auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha)};
}

int pointsPerCorner(float radius) {
    if (radius <= 0) return 1;
    return std::clamp(int(radius / 3), 3, 16);  // about one point per 3 units of arc radius
}

std::vector<SDL_Vertex> toVertices(const std::vector<Point>& local, const DrawTransform& frame, SDL_Color c) {
    std::vector<SDL_Vertex> v;
    v.reserve(local.size());
    for (const Point& p : local) {
        Point q = frame.apply(p.x, p.y);
        v.push_back(SDL_Vertex{SDL_FPoint{q.x, q.y}, c, SDL_FPoint{0, 0}});
    }
    return v;
}

// A convex outline filled as a fan around its first point.
void fillConvex(SDL_Renderer* r, const std::vector<Point>& outline, const DrawTransform& frame, SDL_Color c) {
    std::vector<SDL_Vertex> v = toVertices(outline, frame, c);
    std::vector<int> idx;
    for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// The band between two outlines that pair up point by point.
void fillBand(SDL_Renderer* r, const std::vector<Point>& outer, const std::vector<Point>& inner,
              const DrawTransform& frame, SDL_Color c) {
    std::vector<SDL_Vertex> v = toVertices(outer, frame, c);
    std::vector<SDL_Vertex> in = toVertices(inner, frame, c);
    const int n = int(outer.size());
    v.insert(v.end(), in.begin(), in.end());
    std::vector<int> idx;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        idx.insert(idx.end(), {i, j, n + i, j, n + j, n + i});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// An upright rectangle of one colour, with the pixels SDL's software renderer
// would give it (its corners truncated to whole pixels, at least one wide). An
// opaque colour is a plain fill: the same pixels as blending it, many times
// faster in software; so is a translucent one blended by blendFill.
void fillArea(const PaintTarget& t, const SDL_FRect& f, SDL_Color c) {
    if (c.a != 255 && t.canvas) {
        SDL_RenderFlush(t.renderer);  // whatever the renderer still holds lies below
        const SDL_Rect area{int(f.x), int(f.y), std::max(int(f.w), 1), std::max(int(f.h), 1)};
        blendFill(*t.canvas, area, c, t.clip);
        return;
    }
    SDL_SetRenderDrawBlendMode(t.renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(t.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(t.renderer, &f);
}

// The area with each edge on the nearest pixel boundary (at least a pixel
// across). On a picture at another scale than the content's, edges fall
// between pixels; the software renderer would cut them off and a GPU round
// them its own way, so the painter rounds them itself: the same pixels on
// both, and no edge half a pixel short.
SDL_FRect snapped(const SDL_FRect& f) {
    const float left = std::round(f.x), top = std::round(f.y);
    const float right = std::max(left + 1, std::round(f.x + f.w)), bottom = std::max(top + 1, std::round(f.y + f.h));
    return {left, top, right - left, bottom - top};
}

void paintUpright(const PaintTarget& t, float left, float top, float w, float h, float sw, SDL_Color fill,
                  SDL_Color stroke, bool snap) {
    auto area = [&](const SDL_FRect& f, SDL_Color c) { fillArea(t, snap ? snapped(f) : f, c); };
    if (fill.a > 0) area(SDL_FRect{left, top, w, h}, fill);
    if (sw <= 0 || stroke.a == 0) return;
    const float ol = left - sw / 2, ot = top - sw / 2, ow = w + sw, oh = h + sw;
    if (w <= sw || h <= sw) {
        area(SDL_FRect{ol, ot, ow, oh}, stroke);
        return;
    }
    const SDL_FRect bands[4] = {{ol, ot, ow, sw}, {ol, ot + oh - sw, ow, sw}, {ol, ot + sw, sw, oh - 2 * sw},
                                {ol + ow - sw, ot + sw, sw, oh - 2 * sw}};
    for (const SDL_FRect& band : bands) area(band, stroke);
}

}  // namespace

std::vector<Point> roundedRectOutline(float left, float top, float w, float h, float radius, int perCorner) {
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const float cx[4] = {left + radius, left + w - radius, left + w - radius, left + radius};
    const float cy[4] = {top + radius, top + radius, top + h - radius, top + h - radius};
    std::vector<Point> out;
    out.reserve(std::size_t(4 * perCorner));
    for (int corner = 0; corner < 4; ++corner) {
        const double start = M_PI * (1.0 + 0.5 * corner);  // 180, 270, 360, 450 degrees
        for (int k = 0; k < perCorner; ++k) {
            const double a = perCorner == 1 ? start + M_PI / 4 : start + (M_PI / 2) * k / (perCorner - 1);
            // A square corner (radius 0) is its corner point whatever the angle.
            out.push_back({float(cx[corner] + radius * std::cos(a)), float(cy[corner] + radius * std::sin(a))});
        }
    }
    return out;
}

void paintRect(const PaintTarget& target, const Rect& rect, const DrawTransform& frame, float alpha) {
    SDL_Renderer* r = target.renderer;
    const float w = rect.width(), h = rect.height();
    const float left = -rect.anchorX() * w, top = -rect.anchorY() * h;
    const float sw = std::max(0.0f, rect.strokeWidth());
    const SDL_Color fill = toSdl(rect.fill(), alpha), stroke = toSdl(rect.stroke(), alpha);
    const float radius = std::max(0.0f, rect.cornerRadius());
    if (frame.upright() && radius == 0) {
        const float s = frame.scale;
        paintUpright(target, frame.originX + left * s, frame.originY + top * s, w * s, h * s, sw * s, fill, stroke,
                     s != 1);
        return;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // A square corner keeps a square outline; a round one grows with the outline.
    const float outerRadius = radius > 0 ? radius + sw / 2 : 0;
    const int per = pointsPerCorner(outerRadius * frame.scale);  // as smooth on a larger picture
    if (fill.a > 0) fillConvex(r, roundedRectOutline(left, top, w, h, radius, per), frame, fill);
    if (sw <= 0 || stroke.a == 0) return;
    auto outer = roundedRectOutline(left - sw / 2, top - sw / 2, w + sw, h + sw, outerRadius, per);
    if (w <= sw || h <= sw) {
        fillConvex(r, outer, frame, stroke);
        return;
    }
    auto inner = roundedRectOutline(left + sw / 2, top + sw / 2, w - sw, h - sw, std::max(0.0f, radius - sw / 2), per);
    fillBand(r, outer, inner, frame, stroke);
}

}  // namespace engine
