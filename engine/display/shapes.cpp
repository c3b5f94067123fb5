// Setters of the leaf display objects: each marks the picture changed, and those
// that change what a cached texture holds bump the content revision.
#include "display/image.h"
#include "display/rect.h"
#include "display/text_label.h"

namespace engine {

// Only the area drawn to changes, not the pixels read from the file, so the content revision stays
// and a cached texture remains current.
void Image::setSize(float w, float h) {
    if (w == m_w && h == m_h) return;
    m_w = w;
    m_h = h;
    markChanged();
}

void Rect::setSize(float w, float h) {
    if (w == m_w && h == m_h) return;
    m_w = w;
    m_h = h;
    markChanged();
}

void Rect::setFill(Color c) {
    if (c == m_fill) return;
    m_fill = c;
    markChanged();
}

void Rect::setStroke(Color c, float width) {
    if (c == m_stroke && width == m_strokeWidth) return;
    m_stroke = c;
    m_strokeWidth = width;
    markChanged();
}

void Rect::setCornerRadius(float r) {
    if (r == m_radius) return;
    m_radius = r;
    markChanged();
}

void TextLabel::setText(const std::string& t) {
    if (t == m_text) return;
    m_text = t;
    // Cleared before the change is announced, so that anyone who asks for the size while being
    // told of it gets the new text measured.
    m_measured = false;
    markContentChanged();
}

void TextLabel::setStyle(const TextStyle& s) {
    if (s == m_style) return;
    m_style = s;
    m_measured = false;
    markContentChanged();
}

// The size memo survives, because measureText depends on text and style alone; the content
// revision still moves, since the rendered letters carry the colour.
void TextLabel::setColor(Color c) {
    if (c == m_color) return;
    m_color = c;
    markContentChanged();
}

// Const yet writes the mutable memo, so width() and height() share one measurement.
void TextLabel::measure() const {
    if (m_measured) return;
    m_size = m_graphics.measureText(m_text, m_style);
    m_measured = true;
}

float TextLabel::width() const {
    measure();
    return m_size.w;
}

float TextLabel::height() const {
    measure();
    return m_size.h;
}

}  // namespace engine
