#pragma once
// The journey's controls and labels: the days label, the "Save", "Load", pause
// and "Quit" labels, the steering arc, the pace and status buttons, the map image
// and the editor's hidden label text. None is ever disabled; one that cannot act
// at the moment is drawn at half opacity (showAvailable). The pace and status
// buttons act when a touch on them ends or is cancelled and consume the touch.
#include <functional>
#include <string>

#include "game/game_context.h"

namespace quill {

struct JourneyLayers {
    engine::Group* boxes = nullptr;    // the level's boxes (invisible in the journey)
    engine::Group* ground = nullptr;   // map image and colour swatches
    engine::Group* console = nullptr;  // the text console
    engine::Group* caravan = nullptr;
    engine::Group* labels = nullptr;
    engine::Group* buttons = nullptr;
    engine::Group* arc = nullptr;
    engine::Group* resting = nullptr;
};

// Makes the layers in `view`, bottom to top.
JourneyLayers makeJourneyLayers(engine::Stage& stage, engine::Group& view);

// Makes an image that runs `action` when a touch on it ends or is cancelled.
engine::Image* addTouchButton(engine::Stage& stage, engine::Group& layer, const std::string& image, float x,
                              float y, float size, std::function<void()> action);

class JourneyControls {
public:
    // The labels, the days label and the arc. onSteer gets the new heading.
    void createTop(GameContext& game, const JourneyLayers& layers, std::function<void()> onTogglePause,
                   std::function<void(float heading)> onSteer);
    void createFaster(engine::Stage& stage, const JourneyLayers& layers, std::function<void()> action);
    void createSlowerAndStatus(engine::Stage& stage, const JourneyLayers& layers, std::function<void()> slower,
                               std::function<void()> status);
    engine::Image* createMap(engine::Stage& stage, const JourneyLayers& layers);

    // The day count and the "Days Passed" entry, ending left of "Save" (fitDaysLabel).
    void showDays(int days, const LanguageTable* translate);
    void setPauseText(bool paused);
    // `free`: no message owns the console, so the status button and the pause
    // toggle act, and with `progress` also "Save", "Load" and "Quit" (the level
    // editor's own "Save" and "Load" always act).
    void showAvailable(bool free, bool progress);
    void setArcX(float x);  // kept within the screen, the whole arc visible
    float arcX() const;
    // Hides every control (hideEverything).
    void hideAll();

    engine::TextLabel* daysLabel = nullptr;
    engine::TextLabel* saveLabel = nullptr;
    engine::TextLabel* loadLabel = nullptr;
    engine::TextLabel* pauseToggle = nullptr;
    engine::TextLabel* quitLabel = nullptr;
    engine::TextLabel* currentLabelText = nullptr;  // the editor's, never shown in the journey
    engine::TextLabel* setLabelControl = nullptr;   // the editor's "[Set Label]", made by the editor
    engine::Image* arc = nullptr;
    engine::Image* faster = nullptr;
    engine::Image* slower = nullptr;
    engine::Image* status = nullptr;
    engine::Image* map = nullptr;

private:
    void fitDaysLabel();
};

}  // namespace quill
