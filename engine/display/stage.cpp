/*
 * Builds the fixed top of the display tree and makes the objects that hang below it. The
 * constructor's order of adds is the drawing order: scene, then dialogs, then the curtain over
 * both.
 */
#include "display/stage.h"

namespace engine {

Stage::Stage(Graphics& graphics, Log& log) : m_graphics(graphics), m_log(log) {
    m_root.setAnchor(0, 0);
    m_sceneLayer = m_root.addGroup();
    m_dialogLayer = m_root.addGroup();
    m_curtain = m_root.add<Rect>(contentWidth, contentHeight);
    // The curtain keeps its centred anchor, so at (862, 512) it spans 0 to 1724 across and 0 to
    // 1024 down.
    m_curtain->setPosition(contentCentreX, contentCentreY);
    m_curtain->setFill(colors::black);
    m_curtain->setVisible(false);
}

Image* Stage::newImage(Group& parent, const std::string& path, float x, float y, float w, float h) {
    std::optional<Size> natural = m_graphics.imageSize(path);
    if (!natural) m_log.line("Image not found or unreadable: " + path);
    // One missing dimension replaces both: asking 200 x 0 of a 50 x 30 image gives 50 x 30.
    if (w <= 0 || h <= 0) {
        Size s = natural.value_or(Size{64, 64});
        w = s.w;
        h = s.h;
    }
    Image* img = parent.add<Image>(path, w, h, !natural);
    img->setPosition(x, y);
    return img;
}

TextLabel* Stage::newText(Group& parent, const std::string& text, float x, float y, TextStyle style) {
    TextLabel* t = parent.add<TextLabel>(m_graphics, text, std::move(style));
    t->setPosition(x, y);
    return t;
}

Rect* Stage::newRect(Group& parent, float x, float y, float w, float h) {
    Rect* r = parent.add<Rect>(w, h);
    r->setPosition(x, y);
    return r;
}

Group* Stage::newGroup(Group& parent) {
    Group* g = parent.addGroup();
    g->setAnchor(0, 0);
    return g;
}

}  // namespace engine
