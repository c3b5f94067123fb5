#include "hunt/hunt_look.h"

#include "hunt/hunt_rules.h"

namespace quill {

namespace {
// Two browns in a faint checker so the squares read as a grid without lines
// competing with the sprites' outlines; a little of the night picture shows through.
constexpr engine::Color earthLight{0.47f, 0.32f, 0.19f, 0.86f};
constexpr engine::Color earthDark{0.42f, 0.28f, 0.16f, 0.86f};
constexpr engine::Color seam{0.25f, 0.16f, 0.09f, 0.5f};
constexpr engine::Color lifeRedColour{0.78f, 0.12f, 0.12f, 1};
constexpr engine::Color lifeBlueColour{0.18f, 0.42f, 0.9f, 1};
constexpr engine::Color lifeRim{0.05f, 0.05f, 0.15f, 1};
}  // namespace

void drawBoardSquares(engine::Stage& stage, engine::Group& parent) {
    for (int row = 1; row <= boardRows; ++row)
        for (int column = 1; column <= boardColumns; ++column) {
            engine::Rect* square =
                stage.newRect(parent, squareCentre(column), squareCentre(row), gridSize, gridSize);
            square->setFill((row + column) % 2 == 0 ? earthLight : earthDark);
            square->setStroke(seam, 1);
        }
}

void styleLifeBar(engine::Rect& red, engine::Rect& blue) {
    for (engine::Rect* bar : {&red, &blue}) {
        bar->setAnchor(0, 0.5f);
        bar->setPosition(lifeX, lifeY);
    }
    red.setFill(lifeRedColour);
    red.setStroke(lifeRim, 2);
    blue.setFill(lifeBlueColour);
}

}  // namespace quill
