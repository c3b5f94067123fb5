#include "display/group.h"

#include <algorithm>
#include <cassert>

namespace engine {

Group::~Group() {
    // Children go first, topmost first, while this group is still whole.
    while (!m_children.empty()) m_children.pop_back();
}

void Group::adopt(std::unique_ptr<DisplayObject> child) {
    assert(child && !child->m_parent);
    child->m_parent = this;
    m_children.push_back(std::move(child));
    markChanged();
}

void Group::remove(DisplayObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    // Take it out of the list before destroying it: its destructor may run code
    // that looks at this group's children.
    std::unique_ptr<DisplayObject> doomed = std::move(*it);
    m_children.erase(it);
    markChanged();
    doomed.reset();
}

void Group::removeAll() {
    while (!m_children.empty()) remove(m_children.back().get());
}

void Group::toFront(DisplayObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    std::rotate(it, it + 1, m_children.end());
    markChanged();
}

void Group::toBack(DisplayObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    std::rotate(m_children.begin(), it, it + 1);
    markChanged();
}

float Group::width() const {
    if (m_children.empty()) return 0;
    float lo = 1e30f, hi = -1e30f;
    for (auto& c : m_children) {
        lo = std::min(lo, c->x() - c->anchorX() * c->width());
        hi = std::max(hi, c->x() + (1 - c->anchorX()) * c->width());
    }
    return hi - lo;
}

float Group::height() const {
    if (m_children.empty()) return 0;
    float lo = 1e30f, hi = -1e30f;
    for (auto& c : m_children) {
        lo = std::min(lo, c->y() - c->anchorY() * c->height());
        hi = std::max(hi, c->y() + (1 - c->anchorY()) * c->height());
    }
    return hi - lo;
}

bool Group::takeChanged() {
    bool c = m_treeChanged;
    m_treeChanged = false;
    return c;
}

}  // namespace engine
