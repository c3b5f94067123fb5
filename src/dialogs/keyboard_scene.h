#pragma once
// "LinuxScreenKeyboardScene": hosts the input box. A screen that wants a text
// sets `inputBuffer` to "input unset", `inputBoxPrompt` and `defaultName`, and
// comes here; acceptance stores the text in `inputBuffer` and goes back to it.
// The scene's own view stays empty.
#include "game/game_context.h"
#include "engine.h"

namespace quill {

// `Linux` is part of the game's own name for the scene, not a mark of platform
// code: every platform types through it.
class LinuxScreenKeyboardScene : public engine::Scene {
public:
    explicit LinuxScreenKeyboardScene(GameContext& game) : m_game(game) {}

    void onShowDid() override;
    // Leaving without an answer (only the driver's `goto` can) closes the box too:
    // it belongs to this visit and its handlers die with this view.
    void onHideDid() override;

private:
    GameContext& m_game;
};

}  // namespace quill
