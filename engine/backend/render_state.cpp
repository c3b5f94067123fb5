#include "backend/render_state.h"

namespace engine {

RenderState::~RenderState() { stopWatching(); }

void RenderState::stopWatching() {
    // Another renderer may have taken the tree since; then it is not ours to leave.
    if (m_root && isAlive(m_rootAlive) && m_root->observer() == this) m_root->setObserver(nullptr);
    m_root = nullptr;
}

bool RenderState::watch(Group& root) {
    if (m_root == &root && isAlive(m_rootAlive) && root.observer() == this) return false;
    stopWatching();
    m_records.clear();
    m_removed.clear();
    m_root = &root;
    m_rootAlive = root.lifetime();
    root.setObserver(this);
    return true;
}

RenderState::Record* RenderState::find(const DisplayObject& o) {
    auto it = m_records.find(&o);
    return it == m_records.end() ? nullptr : &it->second;
}

std::vector<Bounds> RenderState::takeRemovedPaint() {
    std::vector<Bounds> out;
    out.swap(m_removed);
    return out;
}

void RenderState::dropCaches() {
    for (auto& [object, record] : m_records) record.cache.reset();
}

void RenderState::objectChanged(const DisplayObject& o) {
    m_records[&o].changed = true;
    // An ancestor that already knows of a change below has ancestors that do too:
    // a repaint takes the marks of a whole path at once.
    for (const Group* p = o.parent(); p; p = p->parent()) {
        Record& r = m_records[p];
        if (r.changedBelow) break;
        r.changedBelow = true;
    }
}

void RenderState::objectRemoved(const DisplayObject& o) {
    auto it = m_records.find(&o);
    if (it == m_records.end()) return;
    if (it->second.paint.painted) m_removed.push_back(it->second.paint.area);
    m_records.erase(it);
}

}  // namespace engine
