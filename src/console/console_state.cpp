/*
 * Gathers the console's state into one JSON object, with texts and cursor from the grid and
 * visibility from the view.
 */
#include "console/console_state.h"

#include "console/text_console.h"

namespace quill {

nlohmann::json consoleState(const TextConsole& console) {
    const auto& rows = console.grid().rows();
    nlohmann::json rowTexts = nlohmann::json::array();
    // Counts by the layout, not by the grid's vector, which is empty until createRows.
    for (int i = 0; i < console.layout().rows; ++i)
        rowTexts.push_back(std::size_t(i) < rows.size() ? rows[std::size_t(i)] : std::string());
    // A list of pairs that each start with a string becomes an object; the cursor's two numbers
    // stay an array.
    return {
        {"rows", rowTexts},
        {"cursor", {console.grid().cursorRow(), console.grid().cursorColumn()}},
        {"continueVisible", console.view().continueVisible()},
        {"printing", console.printing()},
        {"textVisible", console.view().textVisible()},
        {"layout", console.layoutCode()},
    };
}

}  // namespace quill
