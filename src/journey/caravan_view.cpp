/*
 * Shows the caravan as one group holding a heading arrow, a probe and a set of animation frames.
 * create must run first, since the other methods use the images it makes. Moving shifts the whole
 * group, while turning is done image by image; the animation timer steps through the frames at a
 * rate set by the pace.
 */
#include "journey/caravan_view.h"

#include <string>

#include "journey/box_contact.h"

namespace quill {

void CaravanView::create(engine::Stage& stage, engine::Group& layer, float heading) {
    m_group = stage.newGroup(layer);
    m_arrow = stage.newImage(*m_group, "img/arrowUp.png", 0, 0, 100, 100);
    m_arrow->setAlpha(0.2f);
    m_arrow->setRotation(heading);
    m_probe = stage.newImage(*m_group, "img/block-green.png", 0, 0, probeSize, probeSize);
    for (int i = 0; i < caravanFrameCount; ++i) {
        const std::string path = "animations/caravan/caravan" + std::to_string(i + 1) + ".png";
        m_frames[std::size_t(i)] = stage.newImage(*m_group, path, 0, 0, 100, 100);
        m_frames[std::size_t(i)]->setVisible(i == 0);
    }
    m_caravanFrame = 1;
}

void CaravanView::setRotationOfCaravan(float angle) {
    for (engine::Image* f : m_frames) f->setRotation(angle);
}

void CaravanView::setArrowRotation(float angle) { m_arrow->setRotation(angle); }
void CaravanView::updateCaravanCoordinates(float x, float y) { m_group->setPosition(x, y); }
void CaravanView::standAt(const CaravanPose& pose) {
    updateCaravanCoordinates(float(pose.x), float(pose.y));
    setArrowRotation(float(pose.rotation));
    setRotationOfCaravan(float(pose.rotation));
}

void CaravanView::setVisible(bool visible) { m_group->setVisible(visible); }

void CaravanView::animateUnicorns(engine::Engine& engine, double pace, double speedFactor,
                                  engine::LifetimeToken owner) {
    // Cancelled before the pace test, so a pace of 0 stops the animation. Otherwise a higher pace
    // shortens the interval: pace 2 with factor 1 gives 500 ms per frame.
    m_animationTimer.cancel();
    if (pace == 0) return;
    m_animationTimer = engine.timers.every(1000 / pace * speedFactor, [this] { unicornAnimationLoop(); }, owner);
}

void CaravanView::unicornAnimationLoop() {
    hideCaravanSprites();
    // Frames count from 1 and the array from 0; after the last comes 1 again.
    const int next = m_caravanFrame == caravanFrameCount ? 1 : m_caravanFrame + 1;
    m_frames[std::size_t(next - 1)]->setVisible(true);
    m_caravanFrame = next;
}

void CaravanView::hideCaravanSprites() {
    for (engine::Image* f : m_frames) f->setVisible(false);
}

int CaravanView::visibleFrame() const {
    for (int i = 0; i < caravanFrameCount; ++i)
        if (m_frames[std::size_t(i)]->visible()) return i + 1;
    // No frame is visible, as after hideCaravanSprites.
    return 0;
}

}  // namespace quill
