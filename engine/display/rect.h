/*
 * Holds a rectangle's size, fill, stroke and corner radius as plain values, so its width and
 * height need no measuring. Each setter ignores an unchanged value and otherwise marks the picture
 * changed, without touching the content revision.
 */
#pragma once
#include "display/color.h"
#include "display/display_object.h"

namespace engine {

class Rect : public DisplayObject {
public:
    Rect(float w, float h) : DisplayObject(ObjectType::rect), m_w(w), m_h(h) {}

    float width() const override { return m_w; }
    float height() const override { return m_h; }
    void setSize(float w, float h);

    Color fill() const { return m_fill; }
    void setFill(Color c);
    Color stroke() const { return m_stroke; }
    float strokeWidth() const { return m_strokeWidth; }
    void setStroke(Color c, float width);
    float cornerRadius() const { return m_radius; }
    void setCornerRadius(float r);

private:
    float m_w, m_h;
    Color m_fill = colors::white;
    Color m_stroke = colors::none;
    float m_strokeWidth = 0;
    float m_radius = 0;
};

}  // namespace engine
