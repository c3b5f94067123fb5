#include "dialogs/prompt_scene.h"

#include <optional>

#include "console/text_console.h"
#include "dialogs/dialogs.h"
#include "dialogs/helper_functions.h"
#include "dialogs/keyboard_scene.h"
#include "ui/menu_widgets.h"

namespace quill {

namespace {
const std::string noAnswer = "input unset";

// "EN", "JP" or "ES" for the three languages: the layout code of the console and
// the suffix of the prompt parameters alike.
std::optional<std::string> languageCode(const std::string& language) {
    if (language == "English") return "EN";
    if (language == "Japanese") return "JP";
    if (language == "Spanish") return "ES";
    return std::nullopt;
}
}  // namespace

std::string missingPromptParameters(GameContext& game) {
    const engine::Store& store = game.store();
    std::string missing;
    for (const char* key : {"language", "setVariable", "nextScreenName"})
        if (!store.get(key).isText() || store.get(key).text().empty()) missing += std::string(missing.empty() ? "" : ", ") + key;
    if (!missing.empty()) return "needs the game variables that the screen opening it sets: " + missing + " missing";
    if (!languageCode(store.get("language").text()))
        return "needs the game variable language to be \"English\", \"Japanese\" or \"Spanish\"";
    if (!game.engine.scenes.exists(store.get("nextScreenName").text()))
        return "needs the game variable nextScreenName to name a scene";
    return "";
}

void PromptScene::onCreate() { m_game.store().setDefault("inputBuffer", noAnswer); }

void PromptScene::onShowDid() {
    drawBackground(m_game, view(), param("backgroundImage"), 1000, 800);
    m_game.language = param("language");
    const std::optional<std::string> lang = languageCode(m_game.language);
    if (!lang) return;  // an unknown language shows the picture alone
    TextConsole& console = m_game.console;
    console.initTextScreen(&view(), *lang);
    console.showTextArea();
    console.CLS();
    console.disableContinueButton();  // the console stays empty on these screens
    const engine::Value answer = m_game.store().get("inputBuffer");
    // A typed "input unset" cannot be told from no answer: it is asked again.
    if (answer.isText() && answer.text() != noAnswer) verifyName(*lang, answer.text());
    else promptsetVariable(*lang);
}

void PromptScene::promptsetVariable(const std::string& lang) {
    engine::Store& store = m_game.store();
    store.set("inputBuffer", noAnswer);
    store.set("inputBoxPrompt", param("prompt1" + lang) + ":");
    m_game.engine.scenes.gotoScene(keyboardSceneName);
    m_game.console.disableContinueButton();
}

void PromptScene::verifyName(const std::string& lang, const std::string& text) {
    const std::string shown = m_kind == PromptKind::name ? firstToUpper(text) : text;
    const std::string message = param("prompt1" + lang) + shown + param("prompt2" + lang);
    // The box outlives this view; an answer after the scene has gone does nothing.
    engine::LifetimeToken alive = viewLifetime();
    m_game.dialogs->AlertBox(
        "", message,
        [this, alive] {
            if (engine::isAlive(alive)) accept();
        },
        [this, alive, lang] {
            if (engine::isAlive(alive)) promptsetVariable(lang);
        });
}

void PromptScene::accept() {
    engine::Store& store = m_game.store();
    const std::string typed = store.get("inputBuffer").text();
    if (m_kind == PromptKind::name) {
        store.set(param("setVariable"), firstToUpper(typed));
        store.set("inputBuffer", noAnswer);
    } else {
        store.set(param("setVariable"), typed);
    }
    // Discarded once left, so its next entry takes the next question's parameters.
    m_game.engine.scenes.removeScene(name());
    m_game.engine.scenes.gotoScene(param("nextScreenName"), promptFadeMs);
}

}  // namespace quill
