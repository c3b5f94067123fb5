#pragma once
// The console's display objects in the view of the scene that last called
// initTextScreen: the frame, the 14 row labels and the Continue control. Held by
// handles, so once that view is destroyed every call here quietly does nothing.
#include <functional>
#include <string>
#include <vector>

#include "console/console_layout.h"
#include "display/stage.h"

namespace quill {

class ConsoleView {
public:
    // Makes a new set in view (frame, rows holding the placeholder, Continue
    // visible) and works on it from now on; an earlier set is left untouched.
    // onTap runs for each tap on the Continue control.
    void create(engine::Stage& stage, engine::Group& view, const ConsoleLayout& layout,
                std::function<void()> onTap);

    void showRows(const std::vector<std::string>& rows);  // only labels whose text differs change
    void setTextVisible(bool visible);                    // rows and frame
    void setContinueVisible(bool visible);

    bool textVisible() const;      // false without live row labels
    bool continueVisible() const;  // false without a live Continue control
    engine::Handle<engine::TextLabel> continueControl() const { return m_continue; }
    engine::Handle<engine::Rect> frame() const { return m_frame; }
    const std::vector<engine::Handle<engine::TextLabel>>& rowLabels() const { return m_rows; }

private:
    engine::Handle<engine::Rect> m_frame;
    std::vector<engine::Handle<engine::TextLabel>> m_rows;
    engine::Handle<engine::TextLabel> m_continue;
};

}  // namespace quill
