#pragma once
// A group owns its children and draws them in order: the last child is on top.
#include <memory>
#include <vector>

#include "display/display_object.h"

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

private:
    void adopt(std::unique_ptr<DisplayObject> child);
    // Notes on the root where `gone` and everything below it were painted.
    void notePaintGone(const DisplayObject& gone);
    std::vector<std::unique_ptr<DisplayObject>> m_children;
};

}  // namespace engine
