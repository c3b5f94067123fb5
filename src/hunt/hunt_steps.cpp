// The step rule every mover obeys, the mage's and the creatures' step requests,
// and the creature tick.
#include "hunt/hunt.h"

namespace quill {

namespace {
// Index of a facing in a creature's images (down, up, left, right).
std::size_t facingIndex(const std::string& direction) {
    if (direction == "up") return 1;
    if (direction == "left") return 2;
    if (direction == "right") return 3;
    return 0;
}
}  // namespace

void Hunt::moveTom(const std::string& direction) {
    if (!running()) return;
    // The walking image turns before the step rule, so a second held key turns it
    // even when its request is then ignored mid-glide (kept as the game does it).
    if (direction != tom.direction) showOnlyMageImage(tom.walking[direction][0]);
    moveInDirection(*stepFor(direction), direction, tom);
}

void Hunt::moveRat(HuntCreature& creature, const std::string& direction) {
    if (ended()) return;  // not even a turn once the hunt is over
    if (direction != creature.direction) {
        for (engine::Image* f : creature.facings) f->setVisible(false);
        creature.facings[facingIndex(direction)]->setVisible(true);
    }
    moveInDirection(*stepFor(direction), direction, creature);
}

void Hunt::gameloop() {
    if (gamePausedThornhop) return;
    static const char* const directions[] = {"right", "left", "up", "down"};
    for (auto& c : enemies) {
        if (ended()) return;  // a creature before this one ended the hunt
        if (!c->alive()) continue;
        moveRat(*c, directions[m_engine.random.random(1, 4) - 1]);
    }
}

void Hunt::moveInDirection(Step step, const std::string& direction, HuntMover& mover) {
    if (!running()) return;
    const bool isMage = &mover == &tom;
    auto* creature = isMage ? nullptr : static_cast<HuntCreature*>(&mover);
    // A creature touching the mage hits her twice per request, once on each side
    // of the star test: the game's own rhythm of damage. A hit that loses the
    // hunt ends the request: nothing more happens in a hunt that has ended.
    if (creature && boxesTouch(creature->box(), tom.box())) handleRatCollision(*creature);
    if (ended()) return;
    if (isMage) pickUpStars();
    if (creature && boxesTouch(creature->box(), tom.box())) handleRatCollision(*creature);
    if (ended() || mover.InMotion) return;
    if (reachesPastContent(mover.box(), step)) return;

    mover.InMotion = true;
    const float fromX = mover.group->x(), fromY = mover.group->y();
    mover.group->setPosition(fromX + step.dx, fromY + step.dy);  // the tests below look one square ahead
    if (!killAndHitAhead()) {
        mover.group->setPosition(fromX, fromY);
        return;
    }
    const bool blocked = stepBlockedByObstacle(mover, isMage);
    mover.group->setPosition(fromX, fromY);
    if (blocked) mover.InMotion = false;
    mover.direction = direction;
    if (!blocked) glide(mover, step, isMage);
}

// Kills by the live shot and hits on the mage, with the mover one square ahead.
// False when the hunt ended on the way (the request stops there).
bool Hunt::killAndHitAhead() {
    engine::Image* shot = fireBall.get();
    if (!shot) return true;
    for (auto& c : enemies) {
        if (shot->visible() && c->alive() && boxesTouch({shot->x(), shot->y(), shot->width(), shot->height()}, c->box()))
            killCreature(*c);
        if (c->alive() && boxesTouch(c->box(), tom.box())) handleRatCollision(*c);
        if (ended()) return false;
    }
    return true;
}

bool Hunt::stepBlockedByObstacle(HuntMover& mover, bool isMage) {
    bool blocked = false;
    const HuntBox box = mover.box();
    for (engine::Image* bush : kitchen) {
        if (!boxesTouch(box, {bush->x(), bush->y(), bush->width(), bush->height()})) continue;
        blocked = true;
        if (isMage) collisionReadout->setText(debugVersion + "collision:true kitchen object:" + "bush");
    }
    return blocked;
}

void Hunt::pickUpStars() {
    const HuntBox mage = tom.box();
    for (engine::Image* star : powerups) {
        if (!star->visible() || !boxesTouch(mage, {star->x(), star->y(), star->width(), star->height()})) continue;
        star->setVisible(false);
        ++numberOfFireballs;
        m_engine.audio.playSound("audio/glissando.mp3");
    }
}

void Hunt::glide(HuntMover& mover, Step step, bool isMage) {
    engine::TweenTarget to;
    to.x = mover.group->x() + step.dx;
    to.y = mover.group->y() + step.dy;
    HuntMover* m = &mover;
    m_engine.tweens.to(*mover.group, to, m_durations.step, [this, m, isMage] {
        if (ended()) return;
        m->InMotion = false;
        if (isMage) alternateWalkingFrame();
    });
}

void Hunt::showOnlyMageImage(engine::Image* image) {
    for (auto& o : tom.group->children()) o->setVisible(o.get() == image);
}

void Hunt::alternateWalkingFrame() {
    auto it = tom.walking.find(tom.direction);
    if (it == tom.walking.end()) return;
    showOnlyMageImage(it->second[0]->visible() ? it->second[1] : it->second[0]);
}

}  // namespace quill
