#pragma once
// "levelEditor": the journey's screen and rules with the level tools on top.
// The rules are the journey's own, run with the editor's policy (unscaled
// durations, unchecked events, its robbery, road messages, towns opening the
// unicorn stable, ...); this scene only adds the tools and the label input's
// return. Like the journey, every entry is a fresh build.
#include "journey/journey_scene.h"
#include "level_editor/level_editor_policy.h"

namespace quill {

class LevelEditorScene : public JourneyScene {
public:
    explicit LevelEditorScene(GameContext& game) : JourneyScene(game, levelEditorPolicy()) {}

protected:
    void addTools(Journey& j) override;
    // Back from the label input, or the journey's dispatch.
    void dispatchEntry(Journey& j) override;
};

}  // namespace quill
