/*
 * Makes the console's display objects and passes later changes on to them. create stores a handle
 * to each object, and the other methods look the object up through its handle at every call,
 * skipping those that are gone. The view keeps no copy of texts or visibility: its answers come
 * from the live objects.
 */
#include "console/console_view.h"

#include <algorithm>

namespace quill {

namespace {

constexpr float frameOutline = 5;
constexpr engine::Color frameFill{0, 0, 0, 0.5f};  // black at 50 %: the outline stays opaque

engine::TextStyle consoleTextStyle() {
    engine::TextStyle style;
    style.font = consoleFont;
    style.size = consoleFontSize;
    return style;
}

}  // namespace

void ConsoleView::create(engine::Stage& stage, engine::Group& view, const ConsoleLayout& layout,
                         std::function<void()> onTap) {
    engine::Rect* frame =
        stage.newRect(view, consoleCentreX, consoleCentreY, layout.frameWidth, layout.frameHeight);
    frame->setFill(frameFill);
    frame->setStroke(engine::colors::red, frameOutline);
    m_frame = frame->handle<engine::Rect>();

    // Without this the new handles would follow the old ones, and showRows, which pairs texts and
    // labels by index, would write into the earlier set.
    m_rows.clear();
    for (int i = 1; i <= layout.rows; ++i) {
        // Row 1 sits at 100 + 64 = 164 and row 14 at 996, the height of the Latin Continue
        // control.
        engine::TextLabel* row = stage.newText(view, layout.placeholder, consoleCentreX,
                                               consoleRowTop + consoleRowPitch * float(i), consoleTextStyle());
        m_rows.push_back(row->handle<engine::TextLabel>());
    }

    engine::TextLabel* control =
        stage.newText(view, layout.continueText, layout.continueX, layout.continueY, consoleTextStyle());
    // The handler owns onTap from here on, so whatever onTap refers to must last as long as the
    // control can be tapped.
    control->onTap([onTap = std::move(onTap)](const engine::TapEvent&) {
        onTap();
        return true;
    });
    m_continue = control->handle<engine::TextLabel>();
}

// The shorter list sets the limit, so a call before create, or with no rows, changes nothing.
void ConsoleView::showRows(const std::vector<std::string>& rows) {
    const std::size_t n = std::min(rows.size(), m_rows.size());
    for (std::size_t i = 0; i < n; ++i)
        if (engine::TextLabel* label = m_rows[i].get()) label->setText(rows[i]);
}

// Leaves the Continue control alone; hiding the whole console takes setContinueVisible as well.
void ConsoleView::setTextVisible(bool visible) {
    for (auto& row : m_rows)
        if (engine::TextLabel* label = row.get()) label->setVisible(visible);
    if (engine::Rect* frame = m_frame.get()) frame->setVisible(visible);
}

void ConsoleView::setContinueVisible(bool visible) {
    if (engine::TextLabel* control = m_continue.get()) control->setVisible(visible);
}

// The first live label answers for all, since setTextVisible switches the rows together.
bool ConsoleView::textVisible() const {
    for (const auto& row : m_rows)
        if (const engine::TextLabel* label = row.get()) return label->visible();
    return false;
}

bool ConsoleView::continueVisible() const {
    const engine::TextLabel* control = m_continue.get();
    return control && control->visible();
}

}  // namespace quill
