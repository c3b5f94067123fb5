/*
 * Lets a tap place coloured boxes on the map: a swatch tap sets the selected colour, and a later
 * map tap adds a box of that colour to the shared LevelBoxes.
 */
#include "journey/box_tools.h"

#include "journey/journey_texts.h"

namespace quill {

bool isPointInBox(double x, double y, const BoxRecord& box) {
    // The placement test needs a number; a record without one counts as a placed box.
    const double half = box.size.number(boxPlacedSize) / 2;
    return x >= box.x - half && x <= box.x + half && y >= box.y - half && y <= box.y + half;
}

void BoxTools::createSwatches(engine::Group& layer) {
    static const char* colors[] = {"colorWhite", "colorRed", "colorGreen", "colorBlue", "colorYellow"};
    for (int i = 0; i < 5; ++i) {
        // Copied into the tap handler, which runs after this loop has ended.
        const std::string color = colors[i];
        engine::Image* swatch =
            m_engine.stage.newImage(layer, *boxImageFor(color), 132 + 32 * float(i), 100, boxDrawnSize, boxDrawnSize);
        swatch->onTap([this, color](const engine::TapEvent& e) {
            m_selectedColor = color;
            m_engine.log.line(color + " clicked!" + " x: " + formatNumber(e.x) + "y: " + formatNumber(e.y));
            return true;
        });
    }
}

bool BoxTools::onMapTap(const engine::TapEvent& e) {
    // A box added by an earlier tap is in this list too, so a second tap on the same spot places
    // nothing.
    for (const Box& b : m_boxes.boxes())
        if (isPointInBox(e.x, e.y, b.record)) return false;
    if (m_selectedColor == noColorSelected) return false;
    m_boxes.add(BoxRecord{m_selectedColor, e.x, e.y, boxPlacedSize, m_newBoxLabel});
    m_engine.log.line("x: " + formatNumber(e.x) + " y: " + formatNumber(e.y));
    return true;
}

}  // namespace quill
