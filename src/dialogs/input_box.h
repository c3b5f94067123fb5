#pragma once
// The input box: the game's only way to type. A panel with the prompt, the text
// typed so far in its field, an OK button and a five-row on-screen keyboard,
// drawn in the input layer `LinuxInputBoxElements` above every scene; it also
// takes the physical keyboard. Both keyboards go through addInputToBuffer, so
// text typed on either behaves the same. The answer is handed over in the game
// variable `inputBuffer` and by going back to the scene that asked.
#include <functional>
#include <string>
#include <vector>

#include "engine.h"

namespace quill {

class TextConsole;

// `LinuxInputBox` (and its `LinuxInputBoxElements`): `Linux` is part of the game's
// own name, not a mark of platform code; the box is the same on every platform.
class LinuxInputBox {
public:
    // Makes the input layer in the stage's dialog layer, hidden; the buffer is "".
    LinuxInputBox(engine::Engine& engine, TextConsole& console);
    LinuxInputBox(const LinuxInputBox&) = delete;
    LinuxInputBox& operator=(const LinuxInputBox&) = delete;

    // Opens the box with `defaultText` in the buffer. onDone is accepted and never
    // called: the answer comes back through `inputBuffer`. The per-frame and key
    // handlers are registered against `owner` (the keyboard scene's view), so they
    // can never outlive the scene that hosts the box.
    void showInputBox(const std::string& prompt, std::function<void()> onDone, const std::string& defaultText,
                      engine::LifetimeToken owner);
    // Closes without accepting: removes the objects, stops listening, hides the layer.
    // `removerInputBox`: the game's own spelling, kept.
    void removerInputBox();
    // Stores the buffer in `inputBuffer` and goes back to the previous scene, plainly.
    void inputAccepted();
    // One key, from either keyboard (see input_buffer_rules.h); "enter" accepts.
    void addInputToBuffer(const std::string& keyName);

    bool isOpen() const { return static_cast<bool>(m_rectBorder); }
    const std::string& inputBuffer() const { return m_inputBuffer; }
    const std::string& downkey() const { return m_downkey; }
    engine::Group& LinuxInputBoxElements() { return *m_layer; }

private:
    void drawBorder(float x, float y, float width, float height);
    void drawInputPrompt(float x, float y, float width, float height, const std::string& prompt);
    void bringUpScreenKeyboard();
    void removeScreenKeyboard();
    bool clickOnScreenKeys(const engine::TouchEvent& e, const std::string& keyName);
    bool okButtonTouchListener(const engine::TouchEvent& e);
    bool onKeyEvent(const engine::KeyEvent& e);
    void frameUpdate();
    void refreshEditText();

    engine::Engine& m_engine;
    TextConsole& m_console;
    engine::Group* m_layer;  // owned by the dialog layer, which lives as long as the stage

    std::string m_inputBuffer;  // the box's own buffer, not the game variable
    std::string m_downkey;      // the last key released and not yet applied, or ""
    engine::Handle<engine::Rect> m_rectBorder, m_rectEdit;
    engine::Handle<engine::TextLabel> m_lblTitle, m_editBuffer;
    engine::Handle<engine::Image> m_okButton;
    // The game's `keysLablesTable`, its spelling kept.
    std::vector<engine::Handle<engine::TextLabel>> m_keysLablesTable;
    engine::Registration m_frameListener, m_keyListener;
};

}  // namespace quill
