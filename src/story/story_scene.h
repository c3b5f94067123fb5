#pragma once
// The one pattern of every story scene: on entry store the naming parameters
// (if the script has a naming); once on screen draw the picture, set up the
// console for the language and run the steps one after the other, each queued
// afresh, slow-printed and moved on from by the Continue tap; after the last
// step hand over to the name prompt or fade to the next scene. A story scene
// keeps nothing between entries: each entry starts again from its first step.
#include <cstddef>
#include <string>

#include "game/game_context.h"
#include "engine.h"
#include "story/story_script.h"

namespace quill {

inline constexpr double storyFadeMs = 400;  // a scene fade: not multiplied by the speed factor

class StoryScene : public engine::Scene {
public:
    // script must outlive the scene (the scripts are program-long data).
    StoryScene(GameContext& game, const StoryScript& script) : m_game(game), m_script(script) {}

    void onShowWill() override;
    void onShowDid() override;

    const StoryScript& script() const { return m_script; }
    // The given name of the step printing now (e.g. "monogatari1EN"), or of the
    // hand-over once it has run; "" before the first step.
    const std::string& currentRoutine() const { return m_routine; }

private:
    void storeNamingParameters();
    void runStep(std::size_t index);
    void handOver();

    GameContext& m_game;
    const StoryScript& m_script;
    Language m_language = Language::english;  // the language of this showing
    std::string m_routine;
};

// Registers the nine story scenes of the prologue under their names.
void registerStoryScenes(GameContext& game);

}  // namespace quill
