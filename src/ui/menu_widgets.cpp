/*
 * Creates pictures, panels and texts on the game's stage, inside the group the caller passes, and
 * hands back the stage's pointers for further changes. A button is a plain label with a touch and
 * a tap listener added, which share the time of the last press so that one press runs the action
 * once.
 */
#include "ui/menu_widgets.h"

namespace quill {

engine::Image* drawBackground(GameContext& game, engine::Group& view, const std::string& path, float w, float h) {
    return game.stage().newImage(view, path, engine::contentCentreX, engine::contentCentreY, w, h);
}

engine::Rect* drawFramedPanel(GameContext& game, engine::Group& view, float w, float h) {
    engine::Rect* panel = game.stage().newRect(view, engine::contentCentreX, engine::contentCentreY, w, h);
    panel->setFill({0, 0, 0, 0.5f});
    panel->setStroke(engine::colors::red, 5);
    return panel;
}

engine::TextLabel* addLabel(GameContext& game, engine::Group& view, const std::string& text, float x, float y,
                            float size, engine::Color color) {
    engine::TextStyle style{gameFont, size, 0, engine::TextAlign::center};
    engine::TextLabel* label = game.stage().newText(view, text, x, y, style);
    label->setColor(color);
    return label;
}

engine::TextLabel* addButton(GameContext& game, engine::Group& view, const std::string& text, float x, float y,
                             float size, std::function<void()> action, engine::Color color) {
    engine::TextLabel* button = addLabel(game, view, text, x, y, size, color);
    // A tap and the end of the touch that makes it are one press, not two: the
    // press is taken on the touch's end and the tap that follows is swallowed.
    auto pressedAt = std::make_shared<double>(-1);
    // Held by reference in both listeners, so the engine's clock must outlive the button.
    engine::Clock& clock = game.engine.clock;
    button->onTouch([action, pressedAt, &clock](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::ended) {
            *pressedAt = clock.now();
            // The time is stored before the action runs, so a slow or screen-changing action
            // cannot affect it.
            action();
        }
        return true;
    });
    button->onTap([action, pressedAt, &clock](const engine::TapEvent&) {
        // With a touch ended at 1200, a tap while the clock still reads 1200 is swallowed. A tap
        // at a later time, or one with no touch before it, runs the action itself.
        if (*pressedAt == clock.now()) return true;
        action();
        return true;
    });
    return button;
}

void startTheme(GameContext& game, const std::string& path) { game.engine.audio.playTheme(path); }

}  // namespace quill
