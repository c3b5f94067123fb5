/*
 * Puts a yes-or-no question between a tap on a label and the work behind it. The tap actions
 * differ only in the question's words and in the function that runs on yes, so they share one
 * helper that pauses, asks and, on no, resumes. Saving and loading go through the store: the
 * caravan's pose is put there before the files are written, and is taken from there after they are
 * read.
 */
#include "journey/journey_save_load.h"

#include <utility>

#include "dialogs/dialogs.h"
#include "game/language.h"
#include "journey/journey.h"

namespace quill {

namespace {
void ask(Journey& j, SaveLoadAction action, void (*onYes)(Journey&)) {
    // A tap that comes while the journey takes no control is dropped before the pause, so it
    // changes nothing.
    if (!j.acceptsControl()) return;
    j.setGamePausedState(true);
    j.messages.questions().add(j.game.dialogs->AlertBox("", saveLoadQuestion(action, j.language()),
                                             j.guarded([&j, onYes] { onYes(j); }),
                                             j.guarded([&j] { j.unPauseGame(); })));
}
}  // namespace

std::string saveLoadQuestion(SaveLoadAction action, const std::string& language) {
    // The row is picked by the action's integer value, so the rows must keep the order of
    // SaveLoadAction.
    static const PerLanguage<const char*> texts[3] = {
        {"Save Game?", "ゲーム保存しますか？", "Guarder Juego?"},
        {"Load Game?", "ゲームロードしますか？", "Cargar Juego?"},
        {"Quit Game?", "ゲーム終了しますか？", "Dejar el juego?"},
    };
    // Unlike the narration, the question has its own words for an unknown language.
    const std::optional<Language> known = languageNamed(language);
    return known ? texts[int(action)].pick(*known) : "unknown langauge";
}

void saveProgress(Journey& j) { ask(j, SaveLoadAction::save, saveAffirmative); }
void loadProgrress(Journey& j) { ask(j, SaveLoadAction::load, loadAffirmative); }
void onquitButtonTap(Journey& j) { ask(j, SaveLoadAction::quit, quitAffirmative); }

void saveAffirmative(Journey& j) {
    // The pose goes into the store first, because writeSave works from the store and would
    // otherwise write an older position.
    j.saveCaravan();
    const bool saved = writeSave(j.engine.paths.documentsDir(), j.store, j.engine.log);
    j.engine.system.documentsWritten();
    j.pauseAndShowQuickMessageFast(saved ? "Save succesful!" : "Error saving game.");
}

void loadAffirmative(Journey& j) {
    // A missing file other than the caravan's leaves its variable as it was.
    if (readSave(j.engine.paths.documentsDir(), j.store, j.engine.log) != LoadOutcome::loaded) {
        j.pauseAndShowQuickMessageFast("Error loading game.");
        return;
    }
    const std::optional<CaravanPose> pose = j.storedCaravan();  // checked when read
    j.setGamePausedState(true);
    j.placeCaravan(pose->x, pose->y, 0);  // resumes and stores the pose when it completes
    j.caravan.setArrowRotation(float(pose->rotation));
    j.pauseAndShowQuickMessageFast("Load succesful!");
}

void quitAffirmative(Journey& j) { j.gameOver(); }

void connectSaveLoadQuit(Journey& j) {
    const std::pair<engine::TextLabel*, void (*)(Journey&)> hooks[] = {
        {j.controls.saveLabel, saveProgress},
        {j.controls.loadLabel, loadProgrress},
        {j.controls.quitLabel, onquitButtonTap},
    };
    for (const auto& [label, action] : hooks)
        if (label) label->onTap([&j, action = action](const engine::TapEvent&) {
            action(j);
            return true;
        });
}

}  // namespace quill
