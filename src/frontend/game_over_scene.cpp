/*
 * Builds its view once in onCreate, and the single button leads to ok(), which restarts the theme
 * before it looks at the platform.
 */
#include "frontend/game_over_scene.h"

#include "ui/menu_widgets.h"

namespace quill {

void GameOverScene::onCreate() {
    engine::Group& v = view();
    drawBackground(m_game, v, "backgrounds/defeat.png", 1400, 800);
    drawFramedPanel(m_game, v, 900, 750);
    drawBackground(m_game, v, "backgrounds/GameOver.png", 1000, 800);
    addButton(m_game, v, "OK", engine::contentCentreX, 720, 44, [this] { ok(); });
}

void GameOverScene::ok() {
    startTheme(m_game, "audio/QuillmarshOpening.mp3");
    engine::System& system = m_game.engine.system;
    // There is no default branch, so a platform added to the enum does nothing here until it gets
    // a case.
    switch (system.platform()) {
        case engine::Platform::browser:
            system.openUrl(m_game.settings.makerWebPage);
            break;
        case engine::Platform::linux_:  // the run then ends with status 0, as a process exit would
        case engine::Platform::android:
        case engine::Platform::windows:
        case engine::Platform::macos:
            system.requestQuit();
            break;
        // Here the tap just restarts the theme, and the scene stays up.
        case engine::Platform::other:
            break;
    }
}

}  // namespace quill
