#pragma once
// The whole game over the headless backend, entering the hunt with a board laid
// out by forced draws: the bushes, stars and creatures go where a test says.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_fixture.h"
#include "hunt/thornhop_scene.h"
#include "journey/party.h"

namespace hunttest {

struct Placed {
    int column, row;
};
struct PlacedCreature {
    int column, row, kind;  // kind 1 purple slime, 2 green slime, 3 ghost
};

// Where the set-up's draws put things. Fourteen bushes: the ones given, the rest
// along row 14 from column 2 on, out of the way.
struct Layout {
    std::vector<Placed> bushes;
    std::vector<Placed> stars;
    std::vector<PlacedCreature> creatures{{20, 3, 1}};
};

inline Layout layoutWith(std::vector<Placed> bushes, std::vector<Placed> stars = {}) {
    Layout l;
    l.bushes = std::move(bushes);
    l.stars = std::move(stars);
    return l;
}

inline std::deque<int> drawsFor(const Layout& layout) {
    std::deque<int> draws;
    std::vector<Placed> bushes = layout.bushes;
    for (int column = 2; bushes.size() < 14; ++column) bushes.push_back({column, 14});
    for (Placed b : bushes) draws.insert(draws.end(), {b.column, b.row});
    for (Placed s : layout.stars) draws.insert(draws.end(), {s.column, s.row});
    draws.push_back(int(layout.creatures.size()));
    for (PlacedCreature c : layout.creatures) draws.insert(draws.end(), {c.column, c.row, c.kind});
    return draws;
}

class HuntTest : public gametest::GameTest {
protected:
    // The party as the journey leaves it, the main heroine at `mp`; then the hunt.
    void enterHunt(const Layout& layout = {}, double mp = 100, double speed = 1) {
        start(1);
        frames(1);
        store().set("speed", speed);
        store().set("characters", quill::buildParty(store()));
        (*quill::heroine(store(), 1))["MP"] = mp;
        store().set("numberOfPowerUps", int(layout.stars.size()));
        store().set("KGofFood", 25);
        store().set("wentHunting", true);  // as the journey leaves it: the party survives the return
        eng().random.force(drawsFor(layout));
        eng().scenes.gotoScene("thornhop");
        frames(1);
        eng().audio.takeSounds();
    }

    quill::Hunt& hunt() {
        auto* scene = dynamic_cast<quill::ThornhopScene*>(eng().scenes.find("thornhop"));
        // Thrown, not dereferenced: the test fails instead of the whole run.
        if (!scene || !scene->hunt()) throw std::runtime_error("no hunt on screen (scene " + this->scene() + ")");
        return *scene->hunt();
    }
    float mageX() { return hunt().tom.group->x(); }
    float mageY() { return hunt().tom.group->y(); }

    void key(const std::string& name, engine::KeyPhase phase) { eng().input.key({name, phase}); }
    // A key pressed in one frame and released in the next.
    void press(const std::string& name) {
        key(name, engine::KeyPhase::down);
        frames(1);
        key(name, engine::KeyPhase::up);
    }
    void touch(engine::TouchPhase phase, float x, float y, int id = 1) {
        eng().input.touch({phase, x, y, x, y, id});
    }
    void touchCentre(engine::TouchPhase phase, engine::DisplayObject& o, int id = 1) {
        engine::Bounds b = o.contentBounds();
        touch(phase, (b.left + b.right) / 2, (b.top + b.bottom) / 2, id);
    }
    // A touch that ends on the label, without letting a frame pass (so a scene
    // change it asks for is not applied yet).
    void pressLabel(const std::string& text) {
        engine::TextLabel* label = findText(text);
        ASSERT_NE(label, nullptr) << text;
        touchCentre(engine::TouchPhase::began, *label);
        touchCentre(engine::TouchPhase::ended, *label);
    }
    // The one visible image of the mage's group.
    std::string mageImage() {
        std::string shown;
        for (auto& o : hunt().tom.group->children())
            if (o->visible()) shown += static_cast<engine::Image&>(*o).path();
        return shown;
    }
    // Creature ticks: the next `n` draws go to the creatures (one per living creature per tick).
    void forceTicks(std::deque<int> draws) { eng().random.force(std::move(draws)); }
};

}  // namespace hunttest
