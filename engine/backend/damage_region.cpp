#include "backend/damage_region.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

long long areaOf(const SDL_Rect& r) { return (long long)r.w * r.h; }

bool near(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    return a.x - gap < b.x + b.w && b.x - gap < a.x + a.w && a.y - gap < b.y + b.h && b.y - gap < a.y + a.h;
}

}  // namespace

void DamageRegion::addWhole() {
    m_whole = true;
    m_rects = {SDL_Rect{0, 0, m_width, m_height}};
}

void DamageRegion::add(const Bounds& b) {
    if (m_whole) return;
    if (!(b.right > b.left) || !(b.bottom > b.top)) return;  // empty, or NaN from a broken transform
    // Held far outside the picture first: a float beyond what an int holds
    // does not convert (and its wrap-around lost the strip it crossed).
    auto held = [](float v) { return std::clamp(v, -1e9f, 1e9f); };
    const int left = std::max(0, int(std::floor(held(b.left))) - margin);
    const int top = std::max(0, int(std::floor(held(b.top))) - margin);
    const int right = std::min(m_width, int(std::ceil(held(b.right))) + margin);
    const int bottom = std::min(m_height, int(std::ceil(held(b.bottom))) + margin);
    if (right <= left || bottom <= top) return;
    insert(SDL_Rect{left, top, right - left, bottom - top});
}

void DamageRegion::insert(SDL_Rect r) {
    // Swallow every rectangle near the new one, again after each growth.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
            if (near(*it, r, mergeGap)) {
                r = unite(r, *it);
                m_rects.erase(it);
                grew = true;
                break;
            }
    }
    m_rects.push_back(r);
    while (m_rects.size() > maxRects) mergeCheapestPair();
    if (double(area()) > wholeShare * m_width * m_height) addWhole();
}

// Two rectangles become their union where that adds the least area.
void DamageRegion::mergeCheapestPair() {
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < m_rects.size(); ++i)
        for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
            const long long extra = areaOf(unite(m_rects[i], m_rects[j])) - areaOf(m_rects[i]) - areaOf(m_rects[j]);
            if (best < 0 || extra < best) {
                best = extra;
                bi = i;
                bj = j;
            }
        }
    const SDL_Rect u = unite(m_rects[bi], m_rects[bj]);
    m_rects.erase(m_rects.begin() + long(bj));
    m_rects.erase(m_rects.begin() + long(bi));
    insert(u);  // the union may now be near others
}

long long DamageRegion::area() const {
    long long a = 0;
    for (const SDL_Rect& r : m_rects) a += areaOf(r);
    return a;
}

}  // namespace engine
