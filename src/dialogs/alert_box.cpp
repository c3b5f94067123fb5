/*
 * Builds a modal yes/no box from stage objects and routes its taps to the caller's functions.
 * AlertBox returns at once; the answer comes later, when a button's tap closure calls answer,
 * which runs the chosen function, removes the box's group and, after a refusal, hides the separate
 * alert layer. Each box has its own group and closures, so open boxes do not share an answer.
 */
#include "dialogs/alert_box.h"

#include "ui/menu_widgets.h"

namespace quill {

namespace {
using engine::contentCentreX;
using engine::contentCentreY;

constexpr float boxWidth = 800, boxHeight = 400, boxRadius = 15;
// Offsets from the screen centre. The box reaches 200 above and below it, so the title at -100,
// the message at -20 and the buttons at +60 all fall inside.
constexpr float titleDy = -100, titleWrap = 280, messageDy = -20, messageWrap = 800;
constexpr float buttonWidth = 100, buttonHeight = 40, buttonRadius = 10, buttonDx = 80, buttonDy = 60;
constexpr float textSize = 50;

engine::TextLabel* centredText(engine::Stage& stage, engine::Group& g, const std::string& text, float y,
                               float wrap) {
    const engine::TextStyle style{gameFont, textSize, wrap, engine::TextAlign::center};
    return stage.newText(g, text, contentCentreX, y, style);
}
}  // namespace

LinuxAlertBox::LinuxAlertBox(engine::Stage& stage) : m_stage(stage), m_elements(stage.newGroup(stage.dialogLayer())) {}

engine::Group* LinuxAlertBox::AlertBox(const std::string& title, const std::string& message,
                                       std::function<void()> onYes, std::function<void()> onNo) {
    // A new group on top of the dialog layer: above the scenes, the input box and
    // every earlier box.
    engine::Group* box = m_stage.newGroup(m_stage.dialogLayer());
    // The tap closures hold this handle instead of the raw pointer, because it turns empty once
    // the group is removed and answer can then ignore a late tap.
    engine::Handle<engine::Group> handle = box->handle<engine::Group>();

    engine::Rect* panel = m_stage.newRect(*box, contentCentreX, contentCentreY, boxWidth, boxHeight);
    panel->setCornerRadius(boxRadius);
    panel->setFill(engine::Color::grey(0.3f));
    panel->setStroke(engine::Color::grey(0.2f), 2);
    // The box itself answers nothing, but it keeps taps and touches from reaching
    // the scene behind it.
    panel->onTap([](const engine::TapEvent&) { return true; });
    panel->onTouch([](const engine::TouchEvent&) { return true; });
    centredText(m_stage, *box, title, contentCentreY + titleDy, titleWrap);
    centredText(m_stage, *box, message, contentCentreY + messageDy, messageWrap);

    struct Choice {
        float dx;
        const char* mark;
        std::function<void()> fn;
        bool declined;
    };
    // Centres 80 to either side with a width of 100 put the buttons at -130 to -30 and 30 to 130,
    // leaving a gap of 60.
    const Choice choices[] = {{-buttonDx, "✔", std::move(onYes), false}, {buttonDx, "✘", std::move(onNo), true}};
    for (const Choice& c : choices) {
        const float x = contentCentreX + c.dx, y = contentCentreY + buttonDy;
        engine::Rect* button = m_stage.newRect(*box, x, y, buttonWidth, buttonHeight);
        button->setCornerRadius(buttonRadius);
        button->setFill(engine::Color::grey(0.5f));
        engine::TextLabel* mark = m_stage.newText(*box, c.mark, x, y, engine::TextStyle{gameFont, textSize});
        // The rectangle and the mark drawn over it get the same closure, so a tap on either one
        // answers. The function is copied in, since the choices array ends with this call.
        auto onTap = [this, handle, fn = c.fn, declined = c.declined](const engine::TapEvent&) {
            answer(handle, fn, declined);
            return true;
        };
        button->onTap(onTap);
        mark->onTap(onTap);
    }
    return box;
}

void LinuxAlertBox::answer(const engine::Handle<engine::Group>& box, const std::function<void()>& fn, bool declined) {
    if (!box) return;  // already answered
    if (fn) fn();
    // The handle is read again because fn can run any code, including code that removes this box.
    if (engine::Group* g = box.get()) g->removeSelf();
    if (declined) cleanup2();
}

void LinuxAlertBox::cleanup2() { m_elements->setVisible(false); }

}  // namespace quill
