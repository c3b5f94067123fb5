#include "journey/journey_controls.h"

#include <algorithm>
#include <cmath>

#include "game/i18n_dict.h"
#include "ui/menu_widgets.h"

namespace quill {

JourneyLayers makeJourneyLayers(engine::Stage& stage, engine::Group& view) {
    JourneyLayers l;
    l.boxes = stage.newGroup(view);
    l.ground = stage.newGroup(view);
    l.console = stage.newGroup(view);
    l.caravan = stage.newGroup(view);
    l.labels = stage.newGroup(view);
    l.buttons = stage.newGroup(view);
    l.arc = stage.newGroup(view);
    l.resting = stage.newGroup(view);
    return l;
}

engine::Image* addTouchButton(engine::Stage& stage, engine::Group& layer, const std::string& image, float x,
                              float y, float size, std::function<void()> action) {
    engine::Image* button = stage.newImage(layer, image, x, y, size, size);
    button->onTouch([action = std::move(action)](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::ended || e.phase == engine::TouchPhase::cancelled) action();
        return true;
    });
    return button;
}

namespace {
engine::TextLabel* systemLabel(engine::Stage& stage, engine::Group& layer, const std::string& text, float x) {
    return stage.newText(layer, text, x, 50, engine::TextStyle{engine::systemFont, 20});
}

constexpr float daysLabelSize = 50;
constexpr float daysLabelY = 50;
constexpr float daysLabelGap = 12;     // between the days label's end and "Save"
constexpr float daysLabelMargin = 8;   // from the screen's left edge
constexpr float daysLabelSmallest = 12;
}  // namespace

void JourneyControls::createTop(GameContext& game, const JourneyLayers& layers, std::function<void()> onTogglePause,
                                std::function<void(float heading)> onSteer) {
    engine::Stage& stage = game.stage();
    engine::Group& labels = *layers.labels;
    daysLabel = stage.newText(labels, "", 200, daysLabelY, engine::TextStyle{gameFont, daysLabelSize});
    // Their questions and actions belong to saving and loading progress.
    saveLabel = systemLabel(stage, labels, "Save", 300);
    showDays(0, game.translate);
    loadLabel = systemLabel(stage, labels, "Load", 400);
    pauseToggle = systemLabel(stage, labels, "[Unpause]", 500);
    pauseToggle->onTap([onTogglePause = std::move(onTogglePause)](const engine::TapEvent&) {
        onTogglePause();
        return true;
    });
    quitLabel = systemLabel(stage, labels, "Quit", 600);
    currentLabelText = systemLabel(stage, labels, "unset", 600);
    currentLabelText->setVisible(false);

    arc = stage.newImage(*layers.arc, "img/arc.png", 750, 50);
    arc->onTouch([this, onSteer = std::move(onSteer)](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::moved) {
            setArcX(e.x);
            onSteer(arcX());  // the heading is where the arc stands, also at an edge
        }
        return true;
    });
}

void JourneyControls::createFaster(engine::Stage& stage, const JourneyLayers& layers, std::function<void()> action) {
    faster = addTouchButton(stage, *layers.buttons, "img/arrowUp.png", 1300, 50, 100, std::move(action));
}

void JourneyControls::createSlowerAndStatus(engine::Stage& stage, const JourneyLayers& layers,
                                            std::function<void()> slowerAction, std::function<void()> statusAction) {
    slower = addTouchButton(stage, *layers.buttons, "img/arrowDown.png", 1450, 50, 100, std::move(slowerAction));
    status = addTouchButton(stage, *layers.buttons, "img/statusButton.png", 1600, 50, 100, std::move(statusAction));
}

engine::Image* JourneyControls::createMap(engine::Stage& stage, const JourneyLayers& layers) {
    map = stage.newImage(*layers.ground, "backgrounds/newMapCropped.png", 862, 512, 1500, 800);
    return map;
}

void JourneyControls::showDays(int days, const LanguageTable* translate) {
    if (!daysLabel) return;
    daysLabel->setText(std::to_string(days) + label(translate, "Days Passed"));
    fitDaysLabel();
}

// Drawn at (200, 50) in size 50 the label would run over "Save" (300, 50), from
// the first day on. It ends a little left of "Save" instead, and takes a smaller
// size only when at size 50 it would reach past the screen's left edge.
void JourneyControls::fitDaysLabel() {
    if (!daysLabel || !saveLabel) return;
    const float right = saveLabel->contentBounds().left - daysLabelGap;
    const float room = right - daysLabelMargin;
    float size = daysLabelSize;
    daysLabel->setStyle(engine::TextStyle{gameFont, size});
    // Text widths grow about in proportion to the size; a step down covers rounding.
    if (const float w = daysLabel->width(); w > room && w > 0) size = std::floor(size * room / w);
    for (;; --size) {
        daysLabel->setStyle(engine::TextStyle{gameFont, std::max(size, daysLabelSmallest)});
        if (size <= daysLabelSmallest || daysLabel->width() <= room) break;
    }
    daysLabel->setAnchor(1, 0.5f);
    daysLabel->setPosition(right, daysLabelY);
}

void JourneyControls::setPauseText(bool paused) {
    if (pauseToggle) pauseToggle->setText(paused ? "[Unpause]" : "[Pause]");
}

void JourneyControls::showAvailable(bool free, bool progress) {
    quill::showAvailable(status, free);
    quill::showAvailable(pauseToggle, free);
    for (engine::TextLabel* label : {saveLabel, loadLabel, quitLabel}) quill::showAvailable(label, free || !progress);
}

void JourneyControls::setArcX(float x) {
    if (!arc) return;
    // The whole arc stays on screen, where a touch can reach it again; its
    // 1564 units of room hold every heading several times over.
    const float half = arc->width() / 2;
    arc->setX(std::clamp(x, half, engine::contentWidth - half));
}

float JourneyControls::arcX() const { return arc ? arc->x() : 750; }

void JourneyControls::hideAll() {
    for (engine::DisplayObject* o : std::initializer_list<engine::DisplayObject*>{
             faster, slower, status, arc, daysLabel, currentLabelText, setLabelControl, saveLabel, loadLabel,
             pauseToggle, quitLabel})
        if (o) o->setVisible(false);
}

}  // namespace quill
