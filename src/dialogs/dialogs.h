#pragma once
// The program-wide dialogs, created once by the app for the whole run and
// reached through GameContext::dialogs: the yes/no alert box and the input box.
// Both draw in the stage's dialog layer, above every scene.
#include <functional>
#include <string>

#include "dialogs/alert_box.h"
#include "dialogs/input_box.h"

namespace quill {

class TextConsole;

class Dialogs {
public:
    Dialogs(engine::Engine& engine, TextConsole& console) : alertBox(engine.stage), inputBox(engine, console) {}

    // The program-wide yes/no question; see LinuxAlertBox::AlertBox.
    engine::Group* AlertBox(const std::string& title, const std::string& message, std::function<void()> onYes,
                            std::function<void()> onNo) {
        return alertBox.AlertBox(title, message, std::move(onYes), std::move(onNo));
    }

    LinuxAlertBox alertBox;
    LinuxInputBox inputBox;
};

}  // namespace quill
