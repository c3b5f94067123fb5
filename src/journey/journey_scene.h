#pragma once
// "mainGameScreen": the journey. Every entry is a fresh build (the scene is
// discarded at every departure); the return dispatch decides how it goes on.
// While it is shown it offers the context its resume operation and the driver's
// journey values, and takes both back when it goes.
#include <memory>

#include "game/game_context.h"
#include "journey/journey.h"

namespace quill {

class JourneyScene : public engine::Scene {
public:
    explicit JourneyScene(GameContext& game, JourneyPolicy policy = {})
        : m_game(game), m_policy(std::move(policy)) {}
    ~JourneyScene() override;

    void onCreate() override;
    void onShowWill() override;
    void onShowDid() override;
    void onDestroy() override;

    // The build being shown, or null (for tests).
    Journey* journey() const { return m_journey.get(); }

protected:
    // Called in show, after the map and the swatches and before the entry's dispatch.
    virtual void addTools(Journey&) {}
    // How the entry goes on: the return dispatch (a return or a new journey).
    virtual void dispatchEntry(Journey& j);

private:
    bool playsItsTheme() const;
    void startTimers();
    void buildCaravanAndPlaceStart();
    void connectContext();
    void disconnectContext();

    GameContext& m_game;
    const JourneyPolicy m_policy;  // this scene's, handed to each build
    std::unique_ptr<Journey> m_journey;
};

}  // namespace quill
