/*
 * Runs one visit to a landmark, from drawing its picture to leaving again. onShowDid draws the
 * background, settles the language and prepares the console, then shopArive works out the kind of
 * place, starts its music and queues its text. The slow print is given a callback that leads to
 * returnToGame, which ends the visit.
 */
#include "landmarks/landmark_scene.h"

#include "console/text_console.h"
#include "game/language.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"
#include "landmarks/landmark_battle.h"
#include "landmarks/landmark_kinds.h"
#include "landmarks/landmark_music.h"
#include "landmarks/landmark_texts.h"

namespace quill {

namespace {
constexpr float pictureWidth = 1000, pictureHeight = 800;
}  // namespace

void LandmarkScene::onShowDid() {
    engine::Store& store = m_game.store();
    drawBackground(m_game, view(), store.get(keys::backgroundImage).text(), pictureWidth, pictureHeight);
    // The game keeps the stored text as it is, while `lang` is the resolved language that the
    // console and the narration use.
    m_game.language = store.get(keys::language).text();
    const Language lang = languageOrEnglish(m_game.language);
    TextConsole& console = m_game.console;
    console.initTextScreen(&view(), languageCode(lang));
    console.showTextArea();
    console.CLS();
    shopArive(lang);
}

void LandmarkScene::shopArive(Language lang) {
    TextConsole& console = m_game.console;
    console.RESETQUE();
    const LandmarkKind kind = landmarkKindFor(m_game.store().get(keys::backgroundImage).text());
    startLandmarkMusic(m_game.engine.audio, musicFor(kind));
    if (kind == LandmarkKind::goblinBattle) {
        // Decided whole before any of it is printed.
        console.QUESLOWPRINT(fightLandmarkBattle(m_game.store(), m_game.engine.random, lang));
    } else {
        for (const std::string& piece : landmarkPieces(kind, lang)) console.QUESLOWPRINT(piece);
    }
    // The console outlives this view; a Continue after the scene has gone does nothing.
    console.SLOWPRINT(delayFor(kind), "", [this, alive = viewLifetime()] {
        if (engine::isAlive(alive)) returnToGame();
    });
}

void LandmarkScene::returnToGame() {
    // A second call while the return is under way would remove the scene and switch again, so it
    // is only logged.
    if (m_transitioning) {
        m_game.engine.log.line("Already transitioning, skipping");
        return;
    }
    // Set before the scene is removed and not reset here; a later visit relies on a new scene
    // object.
    m_transitioning = true;
    m_game.console.hideTextArea();
    engine::SceneManager& scenes = m_game.engine.scenes;
    scenes.removeScene(name());
    scenes.gotoScene(scenes.previousName());
}

}  // namespace quill
