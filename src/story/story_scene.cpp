/*
 * Plays a StoryScript as a chain of console prints and then hands over to another scene.
 * onShowWill stores the naming parameters, onShowDid fixes the language and readies the console,
 * and runStep prints one step and calls itself for the next when the console is done; past the
 * last step, handOver chooses the target.
 */
#include "story/story_scene.h"

#include "console/text_console.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"
#include "story/name_insertion.h"
#include "story/story_scripts.h"

namespace quill {

namespace {
// The language of the stored value. Any other value is told in English, so a
// slip still tells the story; it is logged once per showing.
Language storyLanguage(const std::string& language, engine::Log& log, const std::string& scene) {
    if (const std::optional<Language> known = languageNamed(language)) return *known;
    log.line("Story scene " + scene + ": unknown language \"" + language + "\"; telling it in English");
    return Language::english;
}
}  // namespace

// Storing here, before any text, has the parameters ready by the time handOver opens the naming
// scene.
void StoryScene::onShowWill() {
    m_routine.clear();
    if (m_script.naming) storeNamingParameters();
}

void StoryScene::storeNamingParameters() {
    const NamingParameters& n = *m_script.naming;
    engine::Store& store = m_game.store();
    store.set(keys::setVariable, n.setVariable);
    store.set(keys::defaultName, n.defaultName);
    store.set(keys::backgroundImage, n.backgroundImage);
    store.set(keys::nextScreenName, n.nextScreenName);
    store.set(keys::prompt1EN, n.prompt1EN);
    store.set(keys::prompt2EN, n.prompt2EN);
    store.set(keys::prompt1JP, n.prompt1JP);
    store.set(keys::prompt2JP, n.prompt2JP);
    store.set(keys::prompt1ES, n.prompt1ES);
    store.set(keys::prompt2ES, n.prompt2ES);
}

void StoryScene::onShowDid() {
    drawBackground(m_game, view(), m_script.picture, m_script.pictureWidth, m_script.pictureHeight);
    // Kept for the whole showing, so later steps stay in one language even if the stored value
    // changes.
    m_language = storyLanguage(m_game.store().get(keys::language).text(), m_game.engine.log, name());
    TextConsole& console = m_game.console;
    console.initTextScreen(&view(), languageCode(m_language));
    console.showTextArea();
    console.CLS();
    runStep(0);
}

void StoryScene::runStep(std::size_t index) {
    // Two steps run as 0 and 1, and index 2 hands over; a script without steps hands over at once.
    if (index >= m_script.steps.size()) {
        handOver();
        return;
    }
    const StoryLines& lines = m_script.steps[index].pick(m_language);
    m_routine = lines.routine;
    TextConsole& console = m_game.console;
    console.RESETQUE();
    for (const std::string& piece : lines.pieces) console.QUESLOWPRINT(insertNames(piece, m_game.store()));
    // The console keeps this function past the view; it must do nothing then.
    console.SLOWPRINT(m_script.delayMs, "", [this, index, alive = viewLifetime()] {
        if (engine::isAlive(alive)) runStep(index + 1);
    });
}

void StoryScene::handOver() {
    m_routine = m_script.handOver.pick(m_language);
    engine::SceneManager& scenes = m_game.engine.scenes;
    // A naming wins over nextScene and returns before defaultName could be cleared, which would
    // undo the value stored in onShowWill.
    if (m_script.naming) {
        scenes.gotoScene(sceneNames::nameAdventurer);
        return;
    }
    if (m_script.clearDefaultName) m_game.store().set(keys::defaultName, "");
    scenes.gotoScene(m_script.nextScene, storyFadeMs);
}

void registerStoryScenes(GameContext& game) {
    // The factory copies the script pointer and holds game by reference, so both objects must live
    // as long as the scene manager may call it.
    for (const StoryScript* script : storyChain())
        game.engine.scenes.registerScene(script->sceneName,
                                         [&game, script] { return std::make_unique<StoryScene>(game, *script); });
}

}  // namespace quill
