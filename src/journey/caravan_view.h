#pragma once
// The caravan on screen: a group whose position is the caravan's, holding the
// heading arrow, the 10 x 10 collision probe and eight animation frames, all
// centred on its origin. The frames turn with setRotationOfCaravan; the arrow is
// turned on its own where the rules say so. Objects belong to the layer they are
// made in; the view is valid while that layer exists.
#include <array>

#include "engine.h"
#include "journey/caravan_motion.h"

namespace quill {

inline constexpr int caravanFrameCount = 8;

class CaravanView {
public:
    void create(engine::Stage& stage, engine::Group& layer, float heading);

    void setRotationOfCaravan(float angle);  // the eight frames
    void setArrowRotation(float angle);
    void updateCaravanCoordinates(float x, float y);
    // The group at the pose's place, the arrow and the frames turned to its heading.
    void standAt(const CaravanPose& pose);
    void setVisible(bool visible);

    // The animation: animateUnicorns runs it at 1000 / pace x speedFactor ms a
    // frame, or stops it (leaving the frame on screen) at pace 0.
    void animateUnicorns(engine::Engine& engine, double pace, double speedFactor, engine::LifetimeToken owner);
    void unicornAnimationLoop();
    void hideCaravanSprites();

    engine::Group& group() const { return *m_group; }
    engine::Image& probe() const { return *m_probe; }
    float x() const { return m_group->x(); }
    float y() const { return m_group->y(); }
    float heading() const { return m_arrow->rotation(); }
    int visibleFrame() const;  // 1..8, 0 when none shows
    bool animating() const { return m_animationTimer.active(); }

private:
    engine::Group* m_group = nullptr;
    engine::Image* m_arrow = nullptr;
    engine::Image* m_probe = nullptr;
    std::array<engine::Image*, caravanFrameCount> m_frames{};
    int m_caravanFrame = 1;
    engine::Registration m_animationTimer;
};

}  // namespace quill
