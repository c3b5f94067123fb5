#pragma once
// Named scenes, one shown at a time. Changes are requests: they are applied at the
// frame boundary (update), never inside a handler. The newest request wins.
// With recycling on, the view of a scene that is left is destroyed and rebuilt on
// its next entry; a scene removed with removeScene is deleted outright once left.
// A fade of N ms draws the curtain up over N/2, swaps the scenes, and lowers it
// over N/2; input is blocked while it runs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/log.h"
#include "display/stage.h"
#include "input/input.h"
#include "scene/scene.h"
#include "time/clock.h"

namespace engine {

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class SceneManager {
public:
    SceneManager(Stage& stage, Input& input, const Clock& clock, Log& log)
        : m_stage(stage), m_input(input), m_clock(clock), m_log(log) {}
    ~SceneManager();

    void registerScene(const std::string& name, SceneFactory factory);
    bool exists(const std::string& name) const { return m_factories.count(name) > 0; }
    // What a scene needs before it can be entered from outside the game's own
    // flow: the check answers "" when it can, else what is missing, in words for
    // a person. The screens that open such a scene set up what it needs; only the
    // driver's goto asks, so that a script cannot strand the game in a scene that
    // has no way out.
    void setEntryCheck(const std::string& name, std::function<std::string()> check);
    std::string entryProblem(const std::string& name) const;

    // Asks for a change; an unknown name logs one line and changes nothing.
    void gotoScene(const std::string& name, double fadeMs = 0);
    // Discards a scene: at once when it is not shown, otherwise as soon as it is left.
    void removeScene(const std::string& name);
    void setRecycleOnChange(bool on) { m_recycle = on; }

    const std::string& currentName() const { return m_current; }
    const std::string& previousName() const { return m_previous; }
    Scene* current() const;
    Scene* find(const std::string& name) const;
    bool changing() const { return m_request.has_value() || m_fade.has_value(); }

    // Destroys every scene (views first, hooks run). The game calls it before the
    // services its scenes use go away; the destructor does it too.
    void destroyAll();

    // Applies a pending change or steps a running fade. Called once per frame.
    void update();

private:
    struct Request {
        std::string name;
        double fadeMs;
    };
    struct Fade {
        std::string name;
        double start, halfMs;
        bool swapped = false;
    };
    void swapTo(const std::string& name);
    void destroyView(Scene& s);
    Scene& ensureScene(const std::string& name);
    void discard(const std::string& name);

    Stage& m_stage;
    Input& m_input;
    const Clock& m_clock;
    Log& m_log;
    bool m_recycle = false;
    std::map<std::string, SceneFactory> m_factories;
    std::map<std::string, std::function<std::string()>> m_entryChecks;
    std::map<std::string, std::unique_ptr<Scene>> m_scenes;
    std::map<std::string, bool> m_removeWhenLeft;
    std::string m_current, m_previous;
    std::optional<Request> m_request;
    std::optional<Fade> m_fade;
};

}  // namespace engine
