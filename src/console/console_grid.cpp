#include "console/console_grid.h"

#include <algorithm>

namespace quill {

void ConsoleGrid::createRows() { m_rows.assign(std::size_t(m_layout->rows), m_layout->placeholder); }

void ConsoleGrid::CLS() {
    for (auto& row : m_rows) row = m_layout->blankRow();
    m_row = 1;
    m_column = 1;
}

// From row rows - 2 (row 12) down, a line break scrolls instead of moving on, so
// text only ever fills rows 1 to 12; rows 13 and 14 stay blank under the Continue
// control.
void ConsoleGrid::NEWENDLINE() {
    if (m_row >= m_layout->rows - 2) {
        scrollUp();
        m_column = 1;
    } else {
        ++m_row;
        m_column = 1;
    }
}

void ConsoleGrid::scrollUp() {
    if (m_rows.empty()) return;
    std::rotate(m_rows.begin(), m_rows.begin() + 1, m_rows.end());
    m_rows.back() = m_layout->blankRow();
}

// The bytes of the cursor row before the column, then piece, then the row's bytes
// after the piece: the piece overwrites as many bytes as it has.
std::string ConsoleGrid::overwriteAtCursor(std::string_view piece) {
    const std::string& row = rowText(m_row);
    const std::size_t start = std::min(row.size(), std::size_t(std::max(0, m_column - 1)));
    const std::size_t after = std::min(row.size(), start + piece.size());
    std::string written;
    written.reserve(start + piece.size() + (row.size() - after));
    written.append(row, 0, start).append(piece).append(row, after);
    return written;
}

// Rows wrap lazily: after the last cell is written the column stands past the end,
// and only the next piece moves to the next row. Wrapping ignores words.
// The text is walked through, never shortened from its front, so a text of any
// length costs time in proportion to its length.
void ConsoleGrid::PRINT(std::string_view text) {
    const int lastRow = m_layout->rows;
    while (!text.empty()) {
        if (!rowExists(m_row) || rowText(m_row).empty()) return;
        const int room = std::max(0, m_layout->rowBytes - m_column + 1);
        const std::string_view piece = text.substr(0, std::size_t(room));
        const std::string newRow = overwriteAtCursor(piece);
        // Row 13 is reached only by a wrap at column 1: the text belongs to the
        // row that scrolls up into row 12.
        if (m_row == lastRow - 1) {
            NEWENDLINE();
            m_row = lastRow - 2;
            m_column = 1;
        }
        rowText(m_row) = newRow;
        text.remove_prefix(piece.size());
        if (!text.empty()) {
            if (m_row + 1 > lastRow) {
                NEWENDLINE();
                m_row = lastRow;
            } else {
                ++m_row;
            }
            m_column = 1;
        } else {
            m_column += int(piece.size());
        }
    }
}

}  // namespace quill
