#pragma once
// The console's grid as plain data: the row texts, the cursor and the rules that
// write into them. No engine here; the view copies the rows into its labels.
//
// Rows and columns are 1-based. The column is a byte position in the row text, so
// in the Japanese layout cell n begins at column 3(n - 1) + 1. The rows exist only
// once a view has been made (they start as the layout's placeholder text); before
// that, writing does nothing.
#include <string>
#include <string_view>
#include <vector>

#include "console/console_layout.h"

namespace quill {

class ConsoleGrid {
public:
    // Chooses the grid's layout. The rows keep their texts.
    void setLayout(const ConsoleLayout& layout) { m_layout = &layout; }
    const ConsoleLayout& layout() const { return *m_layout; }

    // A new set of rows, each holding the layout's placeholder text.
    void createRows();
    bool hasRows() const { return !m_rows.empty(); }
    const std::vector<std::string>& rows() const { return m_rows; }

    int cursorRow() const { return m_row; }
    int cursorColumn() const { return m_column; }

    void CLS();                         // blank rows, cursor to 1, 1
    void LOCATE(int row, int column) {  // no bounds check: writing checks the row
        m_row = row;
        m_column = column;
    }
    void NEWENDLINE();
    // Writes text at the cursor, wrapping at the row's end and scrolling past row 12.
    // The console's printing flag is not the grid's business.
    void PRINT(std::string_view text);

private:
    bool rowExists(int row) const { return row >= 1 && row <= int(m_rows.size()); }
    std::string& rowText(int row) { return m_rows[std::size_t(row - 1)]; }
    std::string overwriteAtCursor(std::string_view piece);
    void scrollUp();

    const ConsoleLayout* m_layout = &consoleLayoutFor("");
    std::vector<std::string> m_rows;
    int m_row = 1;
    int m_column = 1;
};

}  // namespace quill
