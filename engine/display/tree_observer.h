#pragma once
// What the root of a display tree tells the one who watches it (the backend
// that repaints by regions): which object changed and which is going. The tree
// keeps no record of its own of what was painted; the watcher keeps it, beside
// the tree, and these two calls keep that record true.
namespace engine {

class DisplayObject;

class TreeObserver {
public:
    // The picture may differ where `o` is, and everywhere below it for a group.
    // Told for a newly added object too.
    virtual void objectChanged(const DisplayObject& o) = 0;
    // `o` has left the tree and is destroyed soon after this call; a removed
    // group's objects are each told, the group first. Its address may then be
    // given to a new object, which is a different object.
    virtual void objectRemoved(const DisplayObject& o) = 0;

protected:
    ~TreeObserver() = default;
};

}  // namespace engine
