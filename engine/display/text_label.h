#pragma once
// A line (or wrapped block) of UTF-8 text. Its size comes from the font, measured
// once per change; the backend caches the rendered texture until the text, font,
// size, wrap, alignment or colour change (contentRevision tells it when).
#include <string>

#include "display/color.h"
#include "display/display_object.h"
#include "display/graphics.h"

namespace engine {

class TextLabel : public DisplayObject {
public:
    TextLabel(Graphics& graphics, std::string text, TextStyle style)
        : DisplayObject(ObjectType::text), m_graphics(graphics), m_text(std::move(text)), m_style(std::move(style)) {}

    const std::string& text() const { return m_text; }
    void setText(const std::string& t);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& s);
    Color color() const { return m_color; }
    void setColor(Color c);

    float width() const override;
    float height() const override;

private:
    void measure() const;
    Graphics& m_graphics;
    std::string m_text;
    TextStyle m_style;
    Color m_color = colors::white;
    // The size is a memo of measureText(m_text, m_style), taken when first
    // asked: a label whose text changes every frame (a slow print) is measured
    // only when laid out or drawn, not on every change. It holds nothing of
    // the picture and only the setters of the text and style make it old.
    mutable bool m_measured = false;
    mutable Size m_size;
};

}  // namespace engine
