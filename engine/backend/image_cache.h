#pragma once
// The images' textures of one renderer, shared by every scene: an image is
// decoded and uploaded the first time it is drawn and kept, so entering a scene
// again uploads nothing. The cache holds at most `maxBytes` of texture pixels;
// past that, the image drawn least recently goes first (and would be decoded
// again if it came back). The bound is well above what the game's own images
// take together, so in practice nothing is decoded twice. Internal to engine/backend.
#include <cstddef>
#include <map>
#include <string>

struct SDL_Texture;

namespace engine {

// An image's texture, and whether every one of its pixels is opaque (then it
// can be copied instead of blended wherever it is drawn at full opacity).
struct ImageTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class ImageCache {
public:
    static constexpr std::size_t defaultMaxBytes = std::size_t(160) << 20;

    explicit ImageCache(std::size_t maxBytes = defaultMaxBytes) : m_maxBytes(maxBytes) {}
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;
    ~ImageCache() { clear(); }

    // The texture stored under `key` (null for an image that failed to load),
    // or false when nothing is stored there.
    bool find(const std::string& key, ImageTexture& image);
    // Stores `image` (its texture owned from now on; null records a failure)
    // and evicts the least recently used others while the total passes the bound.
    void put(const std::string& key, ImageTexture image);
    // Destroys every texture.
    void clear();
    std::size_t bytes() const { return m_bytes; }

private:
    struct Entry {
        ImageTexture image;
        std::size_t bytes = 0;
        unsigned long long lastUse = 0;
    };
    void evictFor(const std::string& keep);

    std::size_t m_maxBytes;
    std::size_t m_bytes = 0;
    unsigned long long m_uses = 0;
    std::map<std::string, Entry> m_entries;
};

}  // namespace engine
