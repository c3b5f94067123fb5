#pragma once
// The widgets every screen of the game builds with (menus, dialogs, shops,
// landmarks, the journey's controls, the hunt, the story): the intro
// background, the framed panel, labels and text buttons in the game's font, the
// half-opacity look of a control that cannot act, and the theme music.
#include <functional>
#include <string>

#include "game/game_context.h"

namespace quill {

inline const std::string gameFont = "fonts/ume-tgc5.ttf";
inline const std::string introBackground = "backgrounds/Quillmarsh-Intro-screen.png";

// A background picture of w x h centred on the screen.
engine::Image* drawBackground(GameContext& game, engine::Group& view, const std::string& path, float w, float h);

// A panel of w x h centred on the screen: red outline of 5, black fill at 50 % opacity.
engine::Rect* drawFramedPanel(GameContext& game, engine::Group& view, float w, float h);

// A label in the game's font, centred on (x, y).
engine::TextLabel* addLabel(GameContext& game, engine::Group& view, const std::string& text, float x, float y,
                            float size, engine::Color color = engine::colors::white);

// A label that runs `action` when tapped or when a touch on it ends.
engine::TextLabel* addButton(GameContext& game, engine::Group& view, const std::string& text, float x, float y,
                             float size, std::function<void()> action, engine::Color color = engine::colors::white);

// A control that cannot act at the moment is drawn at half opacity, and at full
// opacity again as soon as it can: no control looks live while it does nothing.
inline constexpr float unavailableAlpha = 0.5f;
inline void showAvailable(engine::DisplayObject* control, bool available) {
    if (control) control->setAlpha(available ? 1.0f : unavailableAlpha);
}

// Music on channel 1 from its beginning, looping, at full volume.
void startTheme(GameContext& game, const std::string& path);

}  // namespace quill
