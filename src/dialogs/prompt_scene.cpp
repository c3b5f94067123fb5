#include "dialogs/prompt_scene.h"

#include <optional>

#include "console/text_console.h"
#include "dialogs/dialogs.h"
#include "dialogs/helper_functions.h"
#include "dialogs/keyboard_scene.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"

namespace quill {

namespace {
const std::string noAnswer = "input unset";

// The keys of the prompt's text before and after the answer, per language.
const PerLanguage<const char*> prompt1Keys{keys::prompt1EN, keys::prompt1JP, keys::prompt1ES};
const PerLanguage<const char*> prompt2Keys{keys::prompt2EN, keys::prompt2JP, keys::prompt2ES};

// "\"English\", \"Japanese\" or \"Spanish\"": every stored name, quoted.
std::string storedNamesInWords() {
    std::string words;
    for (std::size_t i = 0; i < languageCount; ++i) {
        const char* joint = i == 0 ? "" : i + 1 == languageCount ? " or " : ", ";
        words += joint + ("\"" + std::string(languageTable[i].storedName) + "\"");
    }
    return words;
}
}  // namespace

std::string missingPromptParameters(GameContext& game) {
    const engine::Store& store = game.store();
    std::string missing;
    for (const char* key : {keys::language, keys::setVariable, keys::nextScreenName})
        if (!store.get(key).isText() || store.get(key).text().empty()) missing += std::string(missing.empty() ? "" : ", ") + key;
    if (!missing.empty()) return "needs the game variables that the screen opening it sets: " + missing + " missing";
    if (!languageNamed(store.get(keys::language).text()))
        return "needs the game variable language to be " + storedNamesInWords();
    if (!game.engine.scenes.exists(store.get(keys::nextScreenName).text()))
        return "needs the game variable nextScreenName to name a scene";
    return "";
}

void PromptScene::onCreate() { m_game.store().setDefault(keys::inputBuffer, noAnswer); }

void PromptScene::onShowDid() {
    drawBackground(m_game, view(), param(keys::backgroundImage), 1000, 800);
    m_game.language = param(keys::language);
    const std::optional<Language> lang = languageNamed(m_game.language);
    if (!lang) return;  // an unknown language shows the picture alone
    TextConsole& console = m_game.console;
    console.initTextScreen(&view(), languageCode(*lang));
    console.showTextArea();
    console.CLS();
    console.disableContinueButton();  // the console stays empty on these screens
    const engine::Value answer = m_game.store().get(keys::inputBuffer);
    // A typed "input unset" cannot be told from no answer: it is asked again.
    if (answer.isText() && answer.text() != noAnswer) verifyName(*lang, answer.text());
    else promptsetVariable(*lang);
}

void PromptScene::promptsetVariable(Language lang) {
    engine::Store& store = m_game.store();
    store.set(keys::inputBuffer, noAnswer);
    store.set(keys::inputBoxPrompt, param(prompt1Keys.pick(lang)) + ":");
    m_game.engine.scenes.gotoScene(sceneNames::LinuxScreenKeyboardScene);
    m_game.console.disableContinueButton();
}

void PromptScene::verifyName(Language lang, const std::string& text) {
    const std::string shown = m_kind == PromptKind::name ? firstToUpper(text) : text;
    const std::string message = param(prompt1Keys.pick(lang)) + shown + param(prompt2Keys.pick(lang));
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
    const std::string typed = store.get(keys::inputBuffer).text();
    if (m_kind == PromptKind::name) {
        store.set(param(keys::setVariable), firstToUpper(typed));
        store.set(keys::inputBuffer, noAnswer);
    } else {
        store.set(param(keys::setVariable), typed);
    }
    // Discarded once left, so its next entry takes the next question's parameters.
    m_game.engine.scenes.removeScene(name());
    m_game.engine.scenes.gotoScene(param(keys::nextScreenName), promptFadeMs);
}

}  // namespace quill
