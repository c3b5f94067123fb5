#pragma once
// Draws a Rect: its fill, then its outline centred on its edge. Upright square
// corners use SDL's rectangle calls; rounded or rotated ones are triangles
// (SDL_RenderGeometry). Internal to engine/backend.
#include <vector>

#include "backend/draw_transform.h"
#include "display/rect.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

// Where a rect is painted: through `renderer`; for a software renderer drawing
// into an ARGB8888 `canvas`, translucent upright fills go straight into the
// canvas's pixels (blend_fill.h), within `clip` when it is set.
struct PaintTarget {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* canvas = nullptr;
    const SDL_Rect* clip = nullptr;
};

// Points around a rounded rectangle, clockwise from the top-left corner's arc,
// `perCorner` points per corner (a square corner repeats its point), so two
// outlines with the same `perCorner` pair up point by point.
std::vector<Point> roundedRectOutline(float left, float top, float w, float h, float radius, int perCorner);

// `frame` places the rect's anchor point; `alpha` is the opacity from above.
void paintRect(const PaintTarget& target, const Rect& rect, const DrawTransform& frame, float alpha);

}  // namespace engine
