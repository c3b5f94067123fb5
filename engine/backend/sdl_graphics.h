#pragma once
// Fonts and image sizes through SDL_ttf and SDL_image, shared by both backends so
// that layouts agree whatever draws them. Text is sanitised first: a byte that is
// not part of well-formed UTF-8 is measured and drawn as U+FFFD.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "backend/backend_log.h"
#include "display/color.h"
#include "display/graphics.h"
#include "platform/paths.h"

struct _TTF_Font;    // SDL_ttf's TTF_Font
struct SDL_Surface;

namespace engine {

class SdlGraphics : public Graphics {
public:
    // Needs SDL_ttf started (SdlLibraries). Resource paths are read below
    // `resourceDir`; the system font is the one the build names.
    SdlGraphics(std::filesystem::path resourceDir, BackendLog& log);
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;
    ~SdlGraphics() override;

    std::optional<Size> imageSize(const std::string& path) override;
    // The size of the surface renderText makes for the same text and style (an
    // empty text is 0 wide and one line high).
    Size measureText(const std::string& text, const TextStyle& style) override;

    // The text as a new surface (the caller frees it), or null for a text with
    // nothing to draw or without a usable font. One line per line feed; with a
    // wrap width, lines are also broken to fit it and aligned as the style says.
    // `scale` is the picture's pixels per content unit: the glyphs are
    // rasterised at that size (the style's size and wrap width times it), not
    // scaled afterwards; at 1 the surface is the one measureText describes.
    SDL_Surface* renderText(const std::string& text, const TextStyle& style, Color color, float scale = 1);

    // How far the baseline of texts rendered at `scale` lies above the
    // content's baseline times the scale, in pixels (fonts round their ascent
    // to whole pixels at every size); 0 at scale 1.
    float baselineShift(const TextStyle& style, float scale);

    // A resource's file name in UTF-8, as SDL's loaders take it.
    std::string resourceFile(const std::string& path) const { return utf8Path(m_resourceDir / path); }

    // The image decoded into a new surface (the caller frees it), or null (SDL
    // says why). Every decode of the run goes through here and is counted.
    SDL_Surface* decodeImage(const std::string& path);
    unsigned long long imageDecodes() const { return m_imageDecodes; }

private:
    // The font of a style at its size, opened on first use; when it cannot be
    // opened the system font stands in (logged once); null if neither opens.
    _TTF_Font* font(const TextStyle& style, float scale = 1);
    // `size` in points at `dpi` (0: SDL_ttf's own 72); see font().
    _TTF_Font* openFont(const std::string& file, int size, unsigned dpi = 0);
    std::string systemFontFile() const;
    // Multi-line texts are measured by rendering them, which is exact; the
    // answers are kept, since labels are measured again when re-created.
    Size measureBlock(const std::string& text, const TextStyle& style, _TTF_Font* f);

    std::filesystem::path m_resourceDir;
    BackendLog& m_log;
    struct FontKey {
        std::string file;
        int size;
        unsigned dpi;
        // Not <=>: the browser build's C++ library has no three-way string comparison.
        bool operator<(const FontKey& o) const { return std::tie(file, size, dpi) < std::tie(o.file, o.size, o.dpi); }
    };
    std::map<FontKey, _TTF_Font*> m_fonts;  // null: failed, already logged
    std::map<std::string, std::optional<Size>> m_imageSizes;
    std::map<std::string, Size> m_blockSizes;
    unsigned long long m_imageDecodes = 0;
};

}  // namespace engine
