#pragma once
// Where a finger lands. A fingertip covers about 7 mm, more than many controls
// measure when the picture is shrunk to a phone, so a finger may take a control
// it just misses: each control's hit area grows to at least `reach` content
// units in width and in height, centred on the control, but never onto another
// control, and where two grown areas meet the nearer control takes the point
// (so the areas never overlap); at the edge of the picture it grows inwards.
// A control grows over a bigger one that it lies
// on wholly (a button on a backdrop that answers taps), never over one drawn on
// top of it. The display tree's layout does not change; a mouse (reach 0) hits
// exactly as before.
#include <vector>

#include "display/display_object.h"
#include "display/group.h"

namespace engine {

// Every visible object that answers touches (wantTouch) or taps, topmost first.
std::vector<DisplayObject*> hitCandidates(const Group& root, bool wantTouch, bool wantTap);

// The candidates whose bounds hold (x, y), topmost first: what a mouse hits.
std::vector<DisplayObject*> exactHits(const std::vector<DisplayObject*>& candidates, float x, float y);

// The most a finger with `reach` may take for the object, before its neighbours
// take their share: its bounds grown as above. A control that keeps a touch
// while the finger stays on it asks this (0: its bounds).
Bounds reachBounds(const DisplayObject& o, float reach);

// The control a finger with `reach` (content units, > 0) takes at (x, y) though
// it lands outside its bounds; null when the exact hits decide. `candidates` as
// hitCandidates answers them.
DisplayObject* reachedControl(const std::vector<DisplayObject*>& candidates, float x, float y, float reach);

}  // namespace engine
