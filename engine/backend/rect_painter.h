#pragma once
// Draws a Rect: its fill, then its outline centred on its edge. Upright square
// corners use SDL's rectangle calls; rounded or rotated ones are triangles
// (SDL_RenderGeometry). Internal to engine/backend.
#include <vector>

#include "backend/draw_transform.h"
#include "display/rect.h"

struct SDL_Renderer;

namespace engine {

// Points around a rounded rectangle, clockwise from the top-left corner's arc,
// `perCorner` points per corner (a square corner repeats its point), so two
// outlines with the same `perCorner` pair up point by point.
std::vector<Point> roundedRectOutline(float left, float top, float w, float h, float radius, int perCorner);

// `frame` places the rect's anchor point; `alpha` is the opacity from above.
void paintRect(SDL_Renderer* renderer, const Rect& rect, const DrawTransform& frame, float alpha);

}  // namespace engine
