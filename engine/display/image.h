#pragma once
// An image from the resource directory, drawn at a given size or its own size.
// A missing file leaves `missing()` true; the backend then draws a placeholder.
#include <string>

#include "display/display_object.h"

namespace engine {

class Image : public DisplayObject {
public:
    Image(std::string path, float w, float h, bool missing)
        : DisplayObject(ObjectType::image), m_path(std::move(path)), m_w(w), m_h(h), m_missing(missing) {}

    const std::string& path() const { return m_path; }
    bool missing() const { return m_missing; }
    float width() const override { return m_w; }
    float height() const override { return m_h; }
    void setSize(float w, float h);
    // Pixel art is scaled with nearest-neighbour (crisp), everything else smoothly.
    bool pixelArt() const { return m_pixelArt; }
    void setPixelArt(bool on) {
        m_pixelArt = on;
        markContentChanged();
    }

private:
    std::string m_path;
    float m_w, m_h;
    bool m_missing;
    bool m_pixelArt = false;
};

}  // namespace engine
