#pragma once
// A group owns its children and draws them in order: the last child is on top.
#include <memory>
#include <vector>

#include "display/display_object.h"
#include "display/tree_observer.h"

namespace engine {

class Group : public DisplayObject {
public:
    Group() : DisplayObject(ObjectType::group) {}
    ~Group() override;

    // Creates a child on top of the others. The pointer stays valid until the
    // child or this group is destroyed; keep a Handle to hold it longer.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        adopt(std::move(child));
        return raw;
    }
    Group* addGroup() { return add<Group>(); }

    // Destroys one child (its listeners, timers and tweens die with it).
    void remove(DisplayObject* child);
    void removeAll();
    void toFront(DisplayObject* child);
    void toBack(DisplayObject* child);

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return m_children; }
    std::size_t size() const { return m_children.size(); }

    // A group's size is the extent of its children around its origin.
    float width() const override;
    float height() const override;

    // The root of a tree notes that its picture changed; the backend takes the note.
    bool takeChanged();
    // On the root: the one told of each change and removal below it from now
    // on, or nobody (null). One at a time: a second one takes the first's place.
    // The observer must stop watching (set null) before it is destroyed.
    void setObserver(TreeObserver* observer) { m_observer = observer; }
    const TreeObserver* observer() const { return m_observer; }

private:
    friend class DisplayObject;
    void adopt(std::unique_ptr<DisplayObject> child);
    // On the root: `changed` (an object of this tree) may look different.
    void noteChanged(const DisplayObject& changed);
    // On the root: tells the observer that `gone` and everything below it go.
    void noteRemoved(const DisplayObject& gone);
    std::vector<std::unique_ptr<DisplayObject>> m_children;
    bool m_treeChanged = true;  // these two are meaningful on the root only
    TreeObserver* m_observer = nullptr;
};

}  // namespace engine
