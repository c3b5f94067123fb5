/*
 * Creates the six buttons and their labels once, then only switches their visibility. The first
 * show builds them and binds the actions; later shows ignore the language and actions passed in.
 * Being shown and being available are separate states, and every change of either goes through
 * draw.
 */
#include "journey/resting_menu.h"

#include "frontend/menu_widgets.h"
#include "journey/journey_controls.h"
#include "journey/journey_texts.h"

namespace quill {

namespace {
struct MenuButton {
    const char* image;
    const char* en;
    const char* jp;
    const char* es;
    std::function<void()> RestingActions::*action;
};

const std::array<MenuButton, 6>& menuButtons() {
    static const std::array<MenuButton, 6> buttons = {{
        {"img/camping.png", "Camping", "キャンプ", "Campamento", &RestingActions::camp},
        {"img/taming-wild-unicorn.png", "Tame", "飼育", "Domar", &RestingActions::tame},
        {"img/unCurse.png", "uncurse", "解呪", "desmaldecir", &RestingActions::uncurse},
        {"img/useHPpotion.png", "HP potion", "回復薬", "pocion HP", &RestingActions::hpPotion},
        {"img/useMPpotion.png", "MP potion", "魔回復薬", "pocion MP", &RestingActions::mpPotion},
        {"img/goHunting.png", "Hunt", "狩猟", "Caseria", &RestingActions::hunt},
    }};
    return buttons;
}
}  // namespace

void RestingMenu::build(const std::string& language, const RestingActions& actions) {
    for (std::size_t i = 0; i < menuButtons().size(); ++i) {
        const MenuButton& b = menuButtons()[i];
        const float x = 235 + 250 * float(i);
        // The handler keeps its own copy of the action, so the caller's RestingActions need not
        // outlive this call.
        std::function<void()> action = actions.*b.action;
        m_objects[2 * i] = addTouchButton(m_stage, m_layer, b.image, x, 700, 200, [this, action] {
            // Hiding comes first, so an action that shows the menu again is not undone.
            hideRestingMenu();
            if (action) action();
        });
        m_objects[2 * i + 1] =
            m_stage.newText(m_layer, pickText(language, b.en, b.jp, b.es), x, 640, engine::TextStyle{gameFont});
    }
    m_built = true;
}

void RestingMenu::showRestingMenu(const std::string& language, const RestingActions& actions) {
    if (!m_built) build(language, actions);
    m_shown = true;
    draw();
}

void RestingMenu::hideRestingMenu() {
    m_shown = false;
    draw();
}

void RestingMenu::setAvailable(bool available) {
    m_available = available;
    draw();
}

void RestingMenu::draw() {
    // setAvailable may come before the first show, while the pointers are still null.
    if (!m_built) return;
    for (engine::DisplayObject* o : m_objects) o->setVisible(m_shown && m_available);
}

// One object answers for all twelve, since draw gives them the same state.
bool RestingMenu::visible() const { return m_built && m_objects[0]->visible(); }

}  // namespace quill
