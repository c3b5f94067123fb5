/*
 * Builds scenes from registered factories on first entry and swaps them when update runs.
 * gotoScene only stores a request; update either swaps at once or starts a fade that calls swapTo
 * halfway through. A scene object and its view live separately: a view can be destroyed and
 * rebuilt while the object keeps its state, until discard or destroyAll deletes the object too.
 */
#include "scene/scene_manager.h"

#include <algorithm>

namespace engine {

SceneManager::~SceneManager() { destroyAll(); }

// All views go before any scene object, so an onDestroy hook can still find the other scenes.
// m_current keeps its text, but current() then answers null.
void SceneManager::destroyAll() {
    for (auto& [name, scene] : m_scenes)
        if (scene->hasView()) destroyView(*scene);
    m_scenes.clear();
    m_removeWhenLeft.clear();
    m_request.reset();
}

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    m_factories[name] = std::move(factory);
}

void SceneManager::setEntryCheck(const std::string& name, std::function<std::string()> check) {
    m_entryChecks[name] = std::move(check);
}

std::string SceneManager::entryProblem(const std::string& name) const {
    auto it = m_entryChecks.find(name);
    return it == m_entryChecks.end() ? "" : it->second();
}

Scene* SceneManager::current() const { return find(m_current); }

Scene* SceneManager::find(const std::string& name) const {
    auto it = m_scenes.find(name);
    return it == m_scenes.end() ? nullptr : it->second.get();
}

void SceneManager::gotoScene(const std::string& name, double fadeMs) {
    if (!exists(name)) {
        m_log.line("ERROR: scene \"" + name + "\" does not exist; staying on \"" + m_current + "\"");
        return;
    }
    m_request = Request{name, std::max(0.0, fadeMs)};
}

void SceneManager::removeScene(const std::string& name) {
    if (!m_scenes.count(name)) return;
    // The shown scene may itself be the caller, so it is only marked here; swapTo discards it once
    // it is left.
    if (name == m_current) {
        m_removeWhenLeft[name] = true;
        return;
    }
    discard(name);
}

void SceneManager::discard(const std::string& name) {
    auto it = m_scenes.find(name);
    if (it == m_scenes.end()) return;
    if (it->second->hasView()) destroyView(*it->second);
    m_scenes.erase(it);
    m_removeWhenLeft.erase(name);
}

void SceneManager::destroyView(Scene& s) {
    // The hook comes first because view() needs m_view, which is cleared before the group goes.
    s.onDestroy();
    Group* v = s.m_view;
    s.m_view = nullptr;
    m_stage.sceneLayer().remove(v);  // its objects, listeners, timers and tweens go with it
}

Scene& SceneManager::ensureScene(const std::string& name) {
    auto& slot = m_scenes[name];
    if (!slot) {
        slot = m_factories.at(name)();
        slot->m_name = name;
    }
    if (!slot->hasView()) {
        // The view is set before onCreate, so the hook can fill it through view().
        slot->m_view = m_stage.newGroup(m_stage.sceneLayer());
        slot->onCreate();
    }
    return *slot;
}

void SceneManager::swapTo(const std::string& name) {
    Scene* old = current();
    const std::string oldName = m_current;
    if (old) old->onHideWill();
    // Going to the shown scene again rebuilds it, as leaving and entering would.
    if (old && oldName == name) {
        old->onHideDid();
        if (m_removeWhenLeft.count(oldName)) discard(oldName);
        else if (old->hasView()) destroyView(*old);
        old = nullptr;
    }
    // Until m_current changes below, current() is still the scene being left, so a removeScene for
    // it from these hooks is deferred; from onShowDid it acts at once.
    Scene& next = ensureScene(name);
    m_stage.sceneLayer().toFront(&next.view());
    next.view().setVisible(true);
    next.onShowWill();
    if (old) {
        old->onHideDid();
        if (m_removeWhenLeft.count(oldName)) discard(oldName);
        else if (m_recycle) destroyView(*old);
        else if (old->hasView()) old->view().setVisible(false);
    }
    m_previous = oldName;
    m_current = name;
    next.onShowDid();
}

void SceneManager::update() {
    if (m_fade) {
        Rect& curtain = m_stage.curtain();
        double t = m_clock.now() - m_fade->start;
        // With a 500 ms fade halfMs is 250: at t = 100 alpha is 0.4, at t = 260 the scenes swap
        // and alpha is 1 - 10/250 = 0.96, and from t = 500 the curtain is hidden. A late first
        // step at t = 600 swaps and finishes in one call.
        if (!m_fade->swapped && t >= m_fade->halfMs) {
            curtain.setAlpha(1);
            m_fade->swapped = true;
            std::string name = m_fade->name;
            swapTo(name);
        }
        if (m_fade->swapped) {
            double k = m_fade->halfMs <= 0 ? 1 : (t - m_fade->halfMs) / m_fade->halfMs;
            if (k >= 1) {
                curtain.setVisible(false);
                curtain.setAlpha(0);
                m_fade.reset();
                m_input.setBlocked(false);
            } else {
                curtain.setAlpha(float(1 - k));
            }
        } else {
            curtain.setAlpha(float(t / m_fade->halfMs));
        }
    }
    if (!m_request) return;
    // Copied and cleared before swapTo, so a gotoScene from one of its hooks stays pending for the
    // next update.
    Request r = *m_request;
    m_request.reset();
    if (r.fadeMs <= 0) {
        if (m_fade) {  // a plain change during a fade ends the fade first
            m_fade.reset();
            m_stage.curtain().setVisible(false);
            m_input.setBlocked(false);
        }
        swapTo(r.name);
        return;
    }
    // This also replaces a running fade; if that one has not swapped yet, its scene is skipped.
    m_fade = Fade{r.name, m_clock.now(), r.fadeMs / 2};
    m_stage.curtain().setAlpha(0);
    m_stage.curtain().setVisible(true);
    m_input.setBlocked(true);
}

}  // namespace engine
