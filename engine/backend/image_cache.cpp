/*
 * Keeps textures by key with a running total of their pixel bytes. A counter serves as the clock:
 * each hit or store takes the next number, so the lowest marks the entry used longest ago.
 * Textures are destroyed here, so a pointer got from find() may be invalid after a later put() or
 * clear().
 */
#include "backend/image_cache.h"

#include <SDL.h>

namespace engine {

namespace {

std::size_t textureBytes(SDL_Texture* t) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (!t || SDL_QueryTexture(t, &format, nullptr, &w, &h) != 0) return 0;
    int perPixel = SDL_BYTESPERPIXEL(format);
    if (perPixel <= 0) perPixel = 4;  // a format SDL gives no size for: counted as ARGB
    return std::size_t(w) * std::size_t(h) * std::size_t(perPixel);
}

}  // namespace

bool ImageCache::find(const std::string& key, ImageTexture& image) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return false;
    it->second.lastUse = ++m_uses;
    image = it->second.image;
    return true;
}

void ImageCache::put(const std::string& key, ImageTexture image) {
    Entry& e = m_entries[key];
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    // A new key has 0 bytes here; a replaced one gives back its old size before the new one is
    // added.
    m_bytes -= e.bytes;
    e.image = image;
    e.bytes = textureBytes(image.texture);
    e.lastUse = ++m_uses;
    m_bytes += e.bytes;
    evictFor(key);
}

void ImageCache::evictFor(const std::string& keep) {
    while (m_bytes > m_maxBytes) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->first != keep && it->second.image.texture &&
                (oldest == m_entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == m_entries.end()) return;  // only the new one is left
        SDL_DestroyTexture(oldest->second.image.texture);
        m_bytes -= oldest->second.bytes;
        m_entries.erase(oldest);
    }
}

void ImageCache::clear() {
    for (auto& [key, e] : m_entries)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    m_entries.clear();
    m_bytes = 0;
}

}  // namespace engine
