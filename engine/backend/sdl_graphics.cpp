#include "backend/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "driver/utf8_sanitize.h"

namespace engine {

namespace {

constexpr std::size_t maxBlockSizes = 1024;  // a bound, not a tuning: labels are few

int pointSize(const TextStyle& style) { return std::max(1, int(std::lround(style.size))); }

int wrappedAlign(TextAlign a) {
    switch (a) {
        case TextAlign::left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

bool isBlock(const std::string& text, const TextStyle& style) {
    return style.wrapWidth > 0 || text.find('\n') != std::string::npos;
}

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A PNG starts with its signature and then its IHDR chunk, whose first fields
// are the width and height as big-endian 32-bit words (bytes 16 to 23). Reading
// them spares decoding the whole image just to lay it out; the renderer decodes
// it once, when it is first drawn.
std::optional<Size> pngHeaderSize(const std::string& file) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return std::nullopt;
    unsigned char h[24];
    const bool whole = SDL_RWread(in, h, 1, sizeof h) == sizeof h;
    SDL_RWclose(in);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!whole || std::memcmp(h, signature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    auto word = [&](int at) { return (Uint32(h[at]) << 24) | (Uint32(h[at + 1]) << 16) | (Uint32(h[at + 2]) << 8) | h[at + 3]; };
    const Uint32 w = word(16), hh = word(20);
    if (w == 0 || hh == 0 || w > 0x7fffffff || hh > 0x7fffffff) return std::nullopt;
    return Size{float(w), float(hh)};
}

}  // namespace

SdlGraphics::SdlGraphics(std::filesystem::path resourceDir, BackendLog& log)
    : m_resourceDir(std::move(resourceDir)), m_log(log) {}

SdlGraphics::~SdlGraphics() {
    for (auto& [key, f] : m_fonts)
        if (f) TTF_CloseFont(f);
}

TTF_Font* SdlGraphics::openFont(const std::string& file, int size, unsigned dpi) {
    const FontKey key{file, size, dpi};
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = dpi ? TTF_OpenFontDPI(file.c_str(), size, dpi, dpi) : TTF_OpenFont(file.c_str(), size);
    // A scaled font places its glyphs at fractions of a pixel, so that a line
    // is as wide as the content's line times the scale: with whole-pixel
    // advances a console row came out a few pixels wider, and its centre,
    // its words and its cursor a few pixels off the content's.
    if (f && dpi) TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
    if (!f) {
        bool failedBefore = std::any_of(m_fonts.begin(), m_fonts.end(),
                                        [&](auto& e) { return e.first.file == file && !e.second; });
        if (!failedBefore) m_log.line("Font not found or unreadable: " + file + " (" + TTF_GetError() + ")");
    }
    m_fonts[key] = f;
    return f;
}

// The machine's own font file, or one shipped in the resources (a relative name)
// where the platform has no font the game can rely on.
std::string SdlGraphics::systemFontFile() const {
    const std::string file = QUILLMARSH_SYSTEM_FONT;
    return pathFromUtf8(file).is_absolute() ? file : resourceFile(file);
}

TTF_Font* SdlGraphics::font(const TextStyle& style, float scale) {
    // On a scaled picture the glyphs are set at the style's size times the
    // scale, to an eighth of a pixel: SDL_ttf takes whole points, so the size
    // is counted in eighths at 9 dots per inch (a point is then an eighth of a
    // pixel). At scale 1 the font is the one the layout was measured with.
    int size = pointSize(style);
    unsigned dpi = 0;
    if (scale != 1) {
        size = std::max(1, int(std::lround(style.size * scale * 8)));
        dpi = 9;
    }
    TTF_Font* f = nullptr;
    if (style.font != systemFont) f = openFont(resourceFile(style.font), size, dpi);
    if (!f) f = openFont(systemFontFile(), size, dpi);
    // The alignment lives on the shared font, so it is set before every use.
    if (f) TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
    return f;
}

std::optional<Size> SdlGraphics::imageSize(const std::string& path) {
    auto it = m_imageSizes.find(path);
    if (it != m_imageSizes.end()) return it->second;
    const std::string file = resourceFile(path);
    std::optional<Size> size = pngHeaderSize(file);
    if (!size) {
        // Not a PNG (or a broken one): only decoding can tell.
        if (SDL_Surface* s = decodeImage(path)) {
            size = Size{float(s->w), float(s->h)};
            SDL_FreeSurface(s);
        }
    }
    m_imageSizes[path] = size;
    return size;
}

SDL_Surface* SdlGraphics::decodeImage(const std::string& path) {
    ++m_imageDecodes;
    return IMG_Load(resourceFile(path).c_str());
}

SDL_Surface* SdlGraphics::renderText(const std::string& text, const TextStyle& style, Color color, float scale) {
    const std::string clean = sanitizeUtf8(text);
    if (clean.empty()) return nullptr;
    TTF_Font* f = font(style, scale);
    if (!f) return nullptr;
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), 255};
    if (!isBlock(clean, style)) return TTF_RenderUTF8_Blended(f, clean.c_str(), c);
    const Uint32 wrap = style.wrapWidth > 0 ? Uint32(std::lround(style.wrapWidth * scale)) : 0;
    return TTF_RenderUTF8_Blended_Wrapped(f, clean.c_str(), c, wrap);
}

float SdlGraphics::baselineShift(const TextStyle& style, float scale) {
    if (scale == 1) return 0;
    TTF_Font* full = font(style);
    TTF_Font* scaled = font(style, scale);
    if (!full || !scaled) return 0;
    return float(TTF_FontAscent(full)) * scale - float(TTF_FontAscent(scaled));
}

Size SdlGraphics::measureText(const std::string& text, const TextStyle& style) {
    const std::string clean = sanitizeUtf8(text);
    TTF_Font* f = font(style);
    if (!f) return {float(clean.size()) * style.size / 2, style.size};
    if (clean.empty()) return {0, float(TTF_FontHeight(f))};
    if (isBlock(clean, style)) return measureBlock(clean, style, f);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, clean.c_str(), &w, &h) != 0) return {0, float(TTF_FontHeight(f))};
    return {float(w), float(h)};
}

Size SdlGraphics::measureBlock(const std::string& text, const TextStyle& style, TTF_Font* f) {
    std::string key = style.font + '\x1f' + std::to_string(pointSize(style)) + '\x1f' +
                      std::to_string(std::lround(style.wrapWidth)) + '\x1f' +
                      std::to_string(int(style.align)) + '\x1f' + text;
    auto it = m_blockSizes.find(key);
    if (it != m_blockSizes.end()) return it->second;
    Size size;
    if (SDL_Surface* s = renderText(text, style, colors::white)) {
        size = {float(s->w), float(s->h)};
        SDL_FreeSurface(s);
    } else {
        // Only line feeds: nothing to draw, but the lines still take room.
        const auto feeds = std::count(text.begin(), text.end(), '\n');
        size = {0, float(TTF_FontHeight(f) + TTF_FontLineSkip(f) * int(feeds))};
    }
    if (m_blockSizes.size() >= maxBlockSizes) m_blockSizes.clear();
    m_blockSizes.emplace(std::move(key), size);
    return size;
}

}  // namespace engine
