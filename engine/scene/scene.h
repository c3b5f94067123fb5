#pragma once
// A screen of the game. The engine calls the hooks in this order: onCreate when the
// scene's view has been made (on first entry and after every recycle), onShowWill
// and onShowDid around its entry, onHideWill and onHideDid around its exit, and
// onDestroy just before its view is destroyed. Hooks need not call anything back.
// Module-level state lives in the subclass's members and survives a recycle;
// removing the scene destroys the object, so its next entry starts afresh.
#include <string>

#include "core/lifetime.h"
#include "display/group.h"

namespace engine {

class Scene {
public:
    virtual ~Scene() = default;

    virtual void onCreate() {}
    virtual void onShowWill() {}
    virtual void onShowDid() {}
    virtual void onHideWill() {}
    virtual void onHideDid() {}
    virtual void onDestroy() {}

    const std::string& name() const { return m_name; }
    bool hasView() const { return m_view != nullptr; }
    // The scene's display group; valid from onCreate to the end of onDestroy.
    Group& view() const;
    // Owner token for timers, frame listeners and key handlers that must die with the view.
    LifetimeToken viewLifetime() const;

private:
    friend class SceneManager;
    std::string m_name;
    Group* m_view = nullptr;
};

}  // namespace engine
