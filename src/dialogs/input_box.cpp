/*
 * Runs the typing dialog from opening to answer. showInputBox draws the objects and registers the
 * listeners; screen keys then change the buffer at once, while a physical key waits in m_downkey
 * for the next frame. Both end in addInputToBuffer, which edits the text or accepts it. Accepting,
 * by key or by the OK button, first takes the box down and then stores the buffer and changes
 * scene, so the buffer has to survive the removal.
 */
#include "dialogs/input_box.h"

#include "console/text_console.h"
#include "dialogs/input_buffer_rules.h"
#include "dialogs/screen_keyboard_layout.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"

namespace quill {

namespace {
using engine::contentCentreX;
using engine::contentCentreY;

// The field is the panel less these insets: 900 - 300 = 600 wide and 750 - 700 = 50 high.
constexpr float panelWidth = 900, panelHeight = 750, fieldInsetW = 300, fieldInsetH = 700;
constexpr float editDy = 100, textSize = 50, outline = 5;
constexpr float okX = 600, okY = 800, okWidth = 200, okHeight = 100;

engine::TextStyle boxText() { return engine::TextStyle{gameFont, textSize}; }

// Resetting the handle makes a second removal do nothing, so removerInputBox can be called on a
// closed box.
template <class T>
void removeIfPresent(engine::Handle<T>& h) {
    if (T* o = h.get()) o->removeSelf();
    h = {};
}
}  // namespace

LinuxInputBox::LinuxInputBox(engine::Engine& engine, TextConsole& console)
    : m_engine(engine), m_console(console), m_layer(engine.stage.newGroup(engine.stage.dialogLayer())) {
    m_layer->setVisible(false);
}

void LinuxInputBox::showInputBox(const std::string& prompt, std::function<void()> /*onDone*/,
                                 const std::string& defaultText, engine::LifetimeToken owner) {
    // An open box goes first; otherwise the new handles would overwrite the old ones and the
    // earlier objects would stay in the layer with nothing left to remove them.
    if (isOpen()) removerInputBox();
    m_inputBuffer = defaultText;
    // Drops a key released before the last box closed, which would otherwise be typed into this
    // one.
    m_downkey.clear();
    engine::Image* ok = m_engine.stage.newImage(*m_layer, "img/ok.png", okX, okY, okWidth, okHeight);
    ok->onTouch([this](const engine::TouchEvent& e) { return okButtonTouchListener(e); });
    m_okButton = ok->handle<engine::Image>();
    drawBorder(contentCentreX, contentCentreY, panelWidth, panelHeight);
    drawInputPrompt(contentCentreX, contentCentreY, panelWidth, panelHeight, prompt);
    // The panel is drawn over the button; it answers nothing, so touches still
    // reach the button below it.
    m_console.disableContinueButton();
    m_frameListener = m_engine.frameEvents.add([this](double) { frameUpdate(); }, owner);
    m_keyListener = m_engine.input.onKey([this](const engine::KeyEvent& e) { return onKeyEvent(e); }, owner);
    bringUpScreenKeyboard();
    m_layer->setVisible(true);
}

void LinuxInputBox::drawBorder(float x, float y, float width, float height) {
    engine::Rect* border = m_engine.stage.newRect(*m_layer, x, y, width, height);
    border->setFill({0, 0, 0, 0.5f});
    border->setStroke(engine::colors::white, outline);
    // isOpen reads this handle, so the border's presence is what marks the box as open.
    m_rectBorder = border->handle<engine::Rect>();
}

void LinuxInputBox::drawInputPrompt(float x, float y, float width, float height, const std::string& prompt) {
    engine::Stage& stage = m_engine.stage;
    m_lblTitle = stage.newText(*m_layer, prompt, x, y, boxText())->handle<engine::TextLabel>();
    // Starts blank even when there is a default text; the first frameUpdate fills it from the
    // buffer.
    m_editBuffer = stage.newText(*m_layer, "", x, y + editDy, boxText())->handle<engine::TextLabel>();
    engine::Rect* field = stage.newRect(*m_layer, x, y + editDy, width - fieldInsetW, height - fieldInsetH);
    field->setFill({1, 1, 1, 0.5f});
    field->setStroke(engine::colors::white, outline);
    m_rectEdit = field->handle<engine::Rect>();
}

void LinuxInputBox::bringUpScreenKeyboard() {
    for (const ScreenKey& key : screenKeyboardLayout()) {
        engine::TextLabel* label = m_engine.stage.newText(*m_layer, key.label, key.x, key.y, boxText());
        // The label text doubles as the key name given to applyKeyToBuffer, so changing a label in
        // the layout changes what its key does.
        label->onTouch([this, name = key.label](const engine::TouchEvent& e) { return clickOnScreenKeys(e, name); });
        m_keysLablesTable.push_back(label->handle<engine::TextLabel>());
    }
}

void LinuxInputBox::removeScreenKeyboard() {
    for (auto& key : m_keysLablesTable) {
        if (engine::TextLabel* label = key.get()) label->setVisible(false);
        removeIfPresent(key);
    }
    m_keysLablesTable.clear();
}

bool LinuxInputBox::clickOnScreenKeys(const engine::TouchEvent& e, const std::string& keyName) {
    // Acts on the end of the touch only, so one press types one character; the other phases are
    // still consumed.
    if (e.phase == engine::TouchPhase::ended) addInputToBuffer(keyName);
    return true;
}

bool LinuxInputBox::okButtonTouchListener(const engine::TouchEvent& e) {
    m_console.disableContinueButton();
    if (e.phase == engine::TouchPhase::ended) {
        // Removal leaves m_inputBuffer alone, so inputAccepted still has the typed text to store.
        removerInputBox();
        inputAccepted();
    }
    return true;
}

bool LinuxInputBox::onKeyEvent(const engine::KeyEvent& e) {
    // Only a release counts; a newer one replaces a key not yet applied.
    if (e.phase != engine::KeyPhase::down) m_downkey = e.keyName;
    return true;
}

void LinuxInputBox::frameUpdate() {
    // The name is copied and cleared before use, so each release is applied once and not again on
    // every later frame.
    const std::string key = m_downkey;
    m_downkey.clear();
    addInputToBuffer(key);  // the empty name only refreshes the edit text
}

void LinuxInputBox::addInputToBuffer(const std::string& keyName) {
    // "enter" leaves the buffer as it is and closes the box. An ignored key, such as a longer name
    // with no rule of its own, needs no redraw. With the buffer at "12", "keypad3" makes it "123"
    // and "deleteBack" brings back "12".
    switch (applyKeyToBuffer(m_inputBuffer, keyName)) {
        case KeyEffect::accept:
            removerInputBox();
            inputAccepted();
            return;
        case KeyEffect::ignored:
            return;
        case KeyEffect::edited:
            refreshEditText();
            return;
    }
}

void LinuxInputBox::refreshEditText() {
    // The handle is checked because the label exists only while the box is open, and
    // addInputToBuffer is public.
    if (engine::TextLabel* edit = m_editBuffer.get()) edit->setText(m_inputBuffer);
}

void LinuxInputBox::removerInputBox() {
    removeIfPresent(m_rectBorder);
    removeIfPresent(m_rectEdit);
    removeIfPresent(m_lblTitle);
    removeIfPresent(m_editBuffer);
    removeIfPresent(m_okButton);
    removeScreenKeyboard();
    // Cancelled here because the owner's view may outlive the box; a listener left running would
    // go on changing the buffer.
    m_frameListener.cancel();
    m_keyListener.cancel();
    m_layer->setVisible(false);
    m_console.disableContinueButton();
}

void LinuxInputBox::inputAccepted() {
    m_layer->setVisible(false);
    m_console.disableContinueButton();
    // Stored before the scene change, so that the scene being returned to can find the answer in
    // the store.
    m_engine.store.set(keys::inputBuffer, m_inputBuffer);
    m_engine.scenes.gotoScene(m_engine.scenes.previousName());
}

}  // namespace quill
