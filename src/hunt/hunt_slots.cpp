/*
 * Keeps one text mark per inner square so that set-up can put things on distinct squares: clear
 * frees them all, and placeOnFreeSquare draws until at reports a free one, then marks it.
 */
#include "hunt/hunt_slots.h"

#include <algorithm>

namespace quill {

namespace {
const std::string outside;
}

void HuntSlots::clear() { m_slots.fill(emptySlot); }

bool HuntSlots::isInner(Square s) const {
    return s.column >= 2 && s.column <= widthSquares && s.row >= 2 && s.row <= heightSquares;
}

const std::string& HuntSlots::at(Square s) const {
    if (!isInner(s)) return outside;
    // Row by row from square (2, 2) at index 0; with 24 inner columns, (25, 14) gives 12 * 24 + 23
    // = 311, the last slot.
    return m_slots[std::size_t((s.row - 2) * innerColumns + (s.column - 2))];
}

// A square outside the inner area is ignored.
void HuntSlots::mark(Square s, const std::string& what) {
    if (isInner(s)) m_slots[std::size_t((s.row - 2) * innerColumns + (s.column - 2))] = what;
}

int HuntSlots::count(const std::string& what) const {
    return int(std::count(m_slots.begin(), m_slots.end(), what));
}

Square HuntSlots::placeOnFreeSquare(const std::function<int(int, int)>& draw, const std::string& what) {
    Square s;
    do {
        s.column = draw(2, widthSquares);
        s.row = draw(2, heightSquares);
    } while (at(s) != emptySlot);
    mark(s, what);
    return s;
}

std::vector<Square> borderSquares() {
    std::vector<Square> squares;
    for (int row = 1; row <= boardRows; ++row) {
        squares.push_back({1, row});
        squares.push_back({boardColumns, row});
    }
    for (int column = 1; column <= boardColumns; ++column) {
        squares.push_back({column, 1});
        squares.push_back({column, boardRows});
    }
    return squares;
}

}  // namespace quill
