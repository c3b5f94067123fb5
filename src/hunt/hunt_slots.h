#pragma once
// The occupancy grid (`slots`) of the inner area, columns 2..25 and rows 2..14.
// It only keeps the things placed at set-up on distinct squares; nothing updates
// it when they move.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hunt/hunt_rules.h"

namespace quill {

inline const std::string emptySlot = "empty slot";

struct Square {
    int column = 0, row = 0;
    bool operator==(const Square&) const = default;
};

class HuntSlots {
public:
    HuntSlots() { clear(); }
    void clear();  // every inner square "empty slot"
    // The mark of an inner square; "" outside the inner area.
    const std::string& at(Square s) const;
    void mark(Square s, const std::string& what);
    bool isInner(Square s) const;
    int count(const std::string& what) const;

    // Draws a column from 2 to 25 and a row from 2 to 14 (in that order) until
    // the square is empty, marks it and returns it. `draw(lo, hi)` is the game's
    // random draw. The caller keeps enough squares free.
    Square placeOnFreeSquare(const std::function<int(int, int)>& draw, const std::string& what);

private:
    static constexpr int innerColumns = widthSquares - 1, innerRows = heightSquares - 1;
    std::array<std::string, innerColumns * innerRows> m_slots;
};

// The border ring in placing order: columns 1 and 26 for rows 1 to 15, then rows
// 1 and 15 for columns 1 to 26. The four corners come twice (82 squares in all).
std::vector<Square> borderSquares();

}  // namespace quill
