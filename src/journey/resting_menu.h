#pragma once
// The resting menu: six 200 x 200 image buttons in a row at y = 700 with their
// labels above at y = 640, shown while the caravan stands still. The first show
// of a build makes them (labels in the language current then); a touch that ends
// or is cancelled on a button hides the menu and runs its action. While its
// actions cannot act (a message waits) the menu is held off the screen; shown,
// it comes back the moment they can.
#include <array>
#include <functional>
#include <string>

#include "engine.h"

namespace quill {

struct RestingActions {
    std::function<void()> camp, tame, uncurse, hpPotion, mpPotion, hunt;
};

class RestingMenu {
public:
    RestingMenu(engine::Stage& stage, engine::Group& layer) : m_stage(stage), m_layer(layer) {}

    void showRestingMenu(const std::string& language, const RestingActions& actions);
    void hideRestingMenu();
    void setAvailable(bool available);
    bool built() const { return m_built; }
    bool visible() const;  // drawn: shown and available

private:
    void build(const std::string& language, const RestingActions& actions);
    void draw();

    engine::Stage& m_stage;
    engine::Group& m_layer;
    bool m_built = false;
    bool m_shown = false;
    bool m_available = true;
    std::array<engine::DisplayObject*, 12> m_objects{};  // six buttons, six labels
};

}  // namespace quill
