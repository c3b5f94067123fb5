#pragma once
// The level editor's box tools that the journey carries: five colour swatches
// (32 x 32 at y = 100) and tap-to-place on the map. A placed box takes the current
// label: always "unset" in the journey, which never shows the label control; the
// editor sets it from its label input. It is drawn at the scene's box opacity and
// acts in the terrain scan until the scene is left.
#include <string>

#include "engine.h"
#include "level/level_boxes.h"

namespace quill {

inline const std::string noColorSelected = "noColorSelected";

// Whether (x, y) lies in the square of side `size` centred on the box, edges included.
bool isPointInBox(double x, double y, const BoxRecord& box);

class BoxTools {
public:
    BoxTools(engine::Engine& engine, LevelBoxes& boxes) : m_engine(engine), m_boxes(boxes) {}

    void createSwatches(engine::Group& layer);
    // The map's tap: places a box of the selected colour unless the point is in a box.
    bool onMapTap(const engine::TapEvent& e);
    const std::string& selectedColor() const { return m_selectedColor; }
    // The label of boxes placed from now on (the editor's current label).
    void setNewBoxLabel(std::string label) { m_newBoxLabel = std::move(label); }

private:
    engine::Engine& m_engine;
    LevelBoxes& m_boxes;
    std::string m_selectedColor = noColorSelected;
    std::string m_newBoxLabel = "unset";
};

}  // namespace quill
