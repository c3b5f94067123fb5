#include "display/group.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace engine {

Group::~Group() {
    // Children go first, topmost first, while this group is still whole.
    while (!m_children.empty()) m_children.pop_back();
}

void Group::adopt(std::unique_ptr<DisplayObject> child) {
    assert(child && !child->m_parent);
    child->m_parent = this;
    DisplayObject* added = child.get();
    m_children.push_back(std::move(child));
    // Only the newcomer's own area changes: it is drawn on top of its siblings.
    added->markChanged();
}

void Group::noteChanged(const DisplayObject& changed) {
    m_treeChanged = true;
    if (m_observer) m_observer->objectChanged(changed);
}

void Group::noteRemoved(const DisplayObject& gone) {
    m_treeChanged = true;
    if (!m_observer) return;
    auto note = [&](auto& self, const DisplayObject& o) -> void {
        m_observer->objectRemoved(o);
        if (o.type() == ObjectType::group)
            for (const auto& c : static_cast<const Group&>(o).children()) self(self, *c);
    };
    note(note, gone);
}

void Group::remove(DisplayObject* child) {
    // Searched from the top: children are removed topmost first (removeAll, the
    // boxes of a level), and each of those removals must cost the same whatever
    // the number of children, or emptying a group grows with its square.
    auto found = std::find_if(m_children.rbegin(), m_children.rend(), [&](auto& c) { return c.get() == child; });
    if (found == m_children.rend()) return;
    auto it = std::prev(found.base());
    // Take it out of the list before destroying it: its destructor may run code
    // that looks at this group's children.
    std::unique_ptr<DisplayObject> doomed = std::move(*it);
    m_children.erase(it);
    DisplayObject& root = top();
    if (root.type() == ObjectType::group) static_cast<Group&>(root).noteRemoved(*doomed);
    // Cut off from the tree: whatever its destructors still change is no longer
    // part of the picture, and the observer hears nothing more of it.
    doomed->m_parent = nullptr;
    doomed.reset();
}

void Group::removeAll() {
    while (!m_children.empty()) remove(m_children.back().get());
}

void Group::toFront(DisplayObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    std::rotate(it, it + 1, m_children.end());
    child->markChanged();  // only where it lies does the order show
}

void Group::toBack(DisplayObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    std::rotate(m_children.begin(), it, it + 1);
    child->markChanged();
}

namespace {
// The extent of the children along one axis, each placed by its anchor.
template <class Pos, class Anchor, class Size>
float extent(const std::vector<std::unique_ptr<DisplayObject>>& kids, Pos pos, Anchor anchor, Size size) {
    if (kids.empty()) return 0;
    float lo = 1e30f, hi = -1e30f;
    for (auto& c : kids) {
        lo = std::min(lo, pos(*c) - anchor(*c) * size(*c));
        hi = std::max(hi, pos(*c) + (1 - anchor(*c)) * size(*c));
    }
    return hi - lo;
}
}  // namespace

float Group::width() const {
    return extent(m_children, [](auto& c) { return c.x(); }, [](auto& c) { return c.anchorX(); },
                  [](auto& c) { return c.width(); });
}

float Group::height() const {
    return extent(m_children, [](auto& c) { return c.y(); }, [](auto& c) { return c.anchorY(); },
                  [](auto& c) { return c.height(); });
}

bool Group::takeChanged() {
    bool c = m_treeChanged;
    m_treeChanged = false;
    return c;
}

}  // namespace engine
