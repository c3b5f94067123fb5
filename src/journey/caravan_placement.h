#pragma once
// Where the caravan stands: the store's `caravan` record (the authority the game
// loop moves from, and what a save or a hand-over keeps), the view that shows
// it, and the one placement (a glide) that may be running. Made after the view
// it moves; both live as long as one build of the journey.
#include <functional>
#include <optional>

#include "engine.h"
#include "journey/caravan_motion.h"
#include "journey/caravan_view.h"

namespace quill {

class CaravanPlacement {
public:
    CaravanPlacement(engine::Tweens& tweens, engine::Store& store, CaravanView& caravan)
        : m_tweens(tweens), m_store(store), m_caravan(caravan) {}

    CaravanPose pose() const;  // the group's position and the heading arrow's rotation
    void saveCaravan();  // while a placement runs, its destination: where the caravan will stand
    void storeCaravan(const CaravanPose& p);
    std::optional<CaravanPose> storedCaravan() const;
    void steer(float heading);  // the arrow, the frames and the stored record
    // Tweens the caravan to (x, y) over ms, then calls arrived (which the caller
    // guards). A new placement cancels the one still running (a load during a
    // glide), and one of 0 ms puts the caravan there at once, so no frame shows
    // it elsewhere.
    void glideTo(double x, double y, double ms, std::function<void()> arrived);

private:
    engine::Tweens& m_tweens;
    engine::Store& m_store;
    CaravanView& m_caravan;
    engine::Registration m_glide;  // the running placement's tween
    CaravanPose m_target;          // its destination (rotation unused)
};

}  // namespace quill
