/*
 * Guards access to the view pointer, which SceneManager sets and clears.
 */
#include "scene/scene.h"

#include <cassert>

namespace engine {

Group& Scene::view() const {
    assert(m_view && "a scene's view exists only between onCreate and onDestroy");
    return *m_view;
}

// Without a view this answers a default token, where view() would assert.
LifetimeToken Scene::viewLifetime() const { return m_view ? m_view->lifetime() : LifetimeToken(); }

}  // namespace engine
