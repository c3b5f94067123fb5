#pragma once
// The part of the picture to repaint this frame: a few whole-pixel rectangles
// of the content area covering every area that changed. Areas are grown to
// whole pixels plus a margin (filtering and rounding may touch the pixel next
// to an edge), nearby ones are merged, the list is kept short (each rectangle
// is one more pass over the tree), and once it covers most of the picture it
// becomes the whole picture, which is then cheaper to paint in one go.
// Internal to engine/backend.
#include <SDL_rect.h>

#include <cstddef>
#include <vector>

#include "display/display_object.h"

namespace engine {

class DamageRegion {
public:
    static constexpr int margin = 2;          // pixels added around every area
    static constexpr int mergeGap = 24;       // areas closer than this become one
    static constexpr std::size_t maxRects = 8;
    static constexpr double wholeShare = 0.6;  // of the picture: past this, all of it

    DamageRegion(int width, int height) : m_width(width), m_height(height) {}

    // An area in content units; nothing when it lies outside the picture.
    void add(const Bounds& area);
    void addWhole();
    bool empty() const { return m_rects.empty(); }
    bool whole() const { return m_whole; }
    // Disjoint-enough rectangles inside the picture (one, the picture, when whole).
    const std::vector<SDL_Rect>& rects() const { return m_rects; }

private:
    void insert(SDL_Rect r);
    void mergeCheapestPair();
    long long area() const;

    int m_width, m_height;
    bool m_whole = false;
    std::vector<SDL_Rect> m_rects;
};

}  // namespace engine
