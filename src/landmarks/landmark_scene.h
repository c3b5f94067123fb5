#pragma once
// "showLandmark": one screen for every place that has something to tell (the
// mountain landmarks, the frozen tundra, the goblin battle and the two endings).
// What it tells is chosen by `backgroundImage`, read at each entry; it shows the
// picture, starts the place's music, prints its text, and on the Continue after
// the text goes back to the scene it came from, discarding itself so that its
// next entry starts afresh. It neither reads nor clears the journey's arrival
// flags: the journey decides what follows on its return.
#include <string>

#include "game/game_context.h"
#include "game/language.h"
#include "engine.h"

namespace quill {

class LandmarkScene : public engine::Scene {
public:
    explicit LandmarkScene(GameContext& game) : m_game(game) {}

    void onShowDid() override;

    // The narration in the language shown (the scene's own given shopAriveEN,
    // shopAriveJP and shopAriveES, one body each).
    // `shopArive`: the game's own spelling, kept.
    void shopArive(Language lang);
    // The Continue after the text: the return, once only.
    void returnToGame();

private:
    GameContext& m_game;
    bool m_transitioning = false;  // a return is under way
};

}  // namespace quill
