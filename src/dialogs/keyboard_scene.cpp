/*
 * Ties the input box to one visit of the scene: showing opens it with the stored prompt and
 * default text, and hiding closes it if still open.
 */
#include "dialogs/keyboard_scene.h"

#include "dialogs/dialogs.h"
#include "game/store_keys.h"

namespace quill {

void LinuxScreenKeyboardScene::onShowDid() {
    const engine::Store& store = m_game.store();
    m_game.dialogs->inputBox.showInputBox(store.get(keys::inputBoxPrompt).text(), nullptr,
                                          store.get(keys::defaultName).text(), viewLifetime());
}

void LinuxScreenKeyboardScene::onHideDid() {
    LinuxInputBox& box = m_game.dialogs->inputBox;
    if (box.isOpen()) box.removerInputBox();
}

}  // namespace quill
