#pragma once
// What a renderer keeps about each object of the tree it paints, beside the
// tree instead of on it: whether the object changed since the last repaint,
// where it was painted, and the texture it was drawn with. Watching the tree's
// root (TreeObserver), it hears of every change and every removal, so no
// record outlives its object: a removed object's record goes at once (the area
// it was painted on is kept, to be painted again), and a new object given the
// same address starts with a record of its own. Internal to engine/backend.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/lifetime.h"
#include "display/group.h"
#include "display/tree_observer.h"

namespace engine {

// Where a leaf was last painted, in content pixels. A change to the object (or
// an ancestor) must repaint this old area and the new one; removing the object
// repaints the old one.
struct PaintRecord {
    Bounds area;
    bool painted = false;  // false: nothing of it is on the picture
};

// A backend resource (a texture) made for one object; the renderer subclasses it.
struct RenderCache {
    virtual ~RenderCache() = default;
};

class RenderState final : public TreeObserver {
public:
    struct Record {
        bool changed = false;       // since the last repaint; for a group, all below it too
        bool changedBelow = false;  // some object below this group changed
        PaintRecord paint;          // leaves only
        std::unique_ptr<RenderCache> cache;
    };

    RenderState() = default;
    RenderState(const RenderState&) = delete;
    RenderState& operator=(const RenderState&) = delete;
    ~RenderState();  // stops watching

    // Watches `root` from now on, forgetting any other tree; false when it
    // already did. After true, nothing here describes the picture: the next
    // repaint must be whole.
    bool watch(Group& root);
    // The object's record, or null when it has none (nothing changed or
    // painted since it was added, or since watch()).
    Record* find(const DisplayObject& o);
    Record& at(const DisplayObject& o) { return m_records[&o]; }
    std::size_t records() const { return m_records.size(); }
    // The areas that removed objects were painted on, since the last call.
    std::vector<Bounds> takeRemovedPaint();
    // Drops every object's cache, e.g. the textures of a renderer that lost them.
    void dropCaches();

    void objectChanged(const DisplayObject& o) override;
    void objectRemoved(const DisplayObject& o) override;

private:
    void stopWatching();

    std::unordered_map<const DisplayObject*, Record> m_records;
    std::vector<Bounds> m_removed;
    Group* m_root = nullptr;
    LifetimeToken m_rootAlive;  // the root may be gone before this is
};

}  // namespace engine
