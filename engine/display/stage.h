#pragma once
// The whole picture: the scene layer, the program-wide dialog layer above every
// scene, and the transition curtain on top. Also the factory the game uses to make
// display objects, since images and texts need the backend's measurements.
#include <string>

#include "core/log.h"
#include "display/graphics.h"
#include "display/group.h"
#include "display/image.h"
#include "display/rect.h"
#include "display/text_label.h"

namespace engine {

inline constexpr float contentWidth = 1724;
inline constexpr float contentHeight = 1024;
inline constexpr float contentCentreX = contentWidth / 2;
inline constexpr float contentCentreY = contentHeight / 2;

class Stage {
public:
    Stage(Graphics& graphics, Log& log);

    Group& root() { return m_root; }
    const Group& root() const { return m_root; }
    Group& sceneLayer() { return *m_sceneLayer; }
    Group& dialogLayer() { return *m_dialogLayer; }  // survives scene changes
    Rect& curtain() { return *m_curtain; }           // black, for fades

    // Factories. An image of width or height 0 takes its natural size; a missing
    // image logs one line and becomes a placeholder of the asked (or 64 x 64) size.
    Image* newImage(Group& parent, const std::string& path, float x, float y, float w = 0, float h = 0);
    TextLabel* newText(Group& parent, const std::string& text, float x, float y, TextStyle style);
    Rect* newRect(Group& parent, float x, float y, float w, float h);
    Group* newGroup(Group& parent);

    Graphics& graphics() { return m_graphics; }
    bool takeChanged() { return m_root.takeChanged(); }

private:
    Graphics& m_graphics;
    Log& m_log;
    Group m_root;
    Group* m_sceneLayer;
    Group* m_dialogLayer;
    Rect* m_curtain;
};

}  // namespace engine
