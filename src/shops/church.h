#pragma once
// The church of every town: lifts the curses of the living, for free.
#include "engine.h"

namespace quill {

// Makes every living cursed heroine of `party` not cursed; the dead keep their
// curse. Elements that are not records are passed over. Returns how many were lifted.
int liftCurses(engine::List& party);

// The church's effect on the store: lifts the curses in `characters` and
// stores the list back. Does nothing when `characters` is absent (or not a list).
void visitChurchOn(engine::Store& store);

}  // namespace quill
