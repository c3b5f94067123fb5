#pragma once
// The prompt scenes: ask for a text in the keyboard scene, show it back in an
// alert box, and on "✔" store it in the game variable named by `setVariable`
// and go on to `nextScreenName`. Every parameter is read from the game variables
// at each showing (see the table in docs/dialogs.md), so one scene serves every
// question of its kind. On each showing `inputBuffer` decides the step:
// "input unset" asks, anything else is an answer to confirm.
#include <string>

#include "game/game_context.h"
#include "game/language.h"
#include "engine.h"

namespace quill {

inline constexpr double promptFadeMs = 400;

// How a prompt treats the confirmed text.
enum class PromptKind {
    name,  // "nameAdventurer": first letter raised; `inputBuffer` back to "input unset"
    text,  // "InputScene": stored as typed; `inputBuffer` keeps the text for the level tools
};

class PromptScene : public engine::Scene {
public:
    PromptScene(GameContext& game, PromptKind kind) : m_game(game), m_kind(kind) {}

    void onCreate() override;
    void onShowDid() override;

    // The steps, for the language shown (one body each for the given
    // promptsetVariableEN/JP/ES and verifyNameEN/JP/ES).
    // `promptsetVariable`: the game's own casing, kept.
    void promptsetVariable(Language lang);
    void verifyName(Language lang, const std::string& text);

private:
    void accept();
    std::string param(const std::string& key) const { return m_game.store().get(key).text(); }

    GameContext& m_game;
    PromptKind m_kind;
};

// What a prompt lacks to run to its end, in words for the driver's goto; "" when
// the screen before it has set it up. Without `language` (one of the three) it
// shows only its picture, without `setVariable` the answer goes nowhere, and
// without `nextScreenName` (a scene) nothing follows the answer. The prompt
// texts and the picture may be left out: they only show empty.
std::string missingPromptParameters(GameContext& game);

// "nameAdventurer", the name prompt.
class NameAdventurerScene : public PromptScene {
public:
    explicit NameAdventurerScene(GameContext& game) : PromptScene(game, PromptKind::name) {}
};

// "InputScene", the text prompt.
class InputScene : public PromptScene {
public:
    explicit InputScene(GameContext& game) : PromptScene(game, PromptKind::text) {}
};

}  // namespace quill
