#include "level_editor/level_editor_tools.h"

#include "game/scene_names.h"
#include "game/store_keys.h"

namespace quill {

namespace {
void whenTapped(engine::DisplayObject& control, std::function<void()> action) {
    control.onTap([action = std::move(action)](const engine::TapEvent&) {
        action();
        return true;
    });
}

// The boxes must be seen and tapped over the map: their layer goes right above
// the ground, the layers above it keep their order.
void raiseBoxesAboveMap(Journey& j) {
    const JourneyLayers& l = j.layers;
    for (engine::Group* layer : {l.boxes, l.console, l.caravan, l.labels, l.buttons, l.arc, l.resting})
        j.view.toFront(layer);
}

// The editor has no pause toggle and no "Quit".
void removeProgressControls(JourneyControls& c) {
    for (engine::TextLabel** label : {&c.pauseToggle, &c.quitLabel}) {
        if (*label) (*label)->removeSelf();
        *label = nullptr;
    }
}
}  // namespace

void addLevelEditorTools(Journey& j) {
    raiseBoxesAboveMap(j);
    JourneyControls& c = j.controls;
    removeProgressControls(c);
    c.currentLabelText->setText("unset");
    c.currentLabelText->setVisible(true);
    j.boxTools.setNewBoxLabel("unset");
    c.setLabelControl =
        j.engine.stage.newText(*j.layers.labels, "[Set Label]", 500, 50, engine::TextStyle{engine::systemFont, 20});
    whenTapped(*c.setLabelControl, [&j] { onSetLabelTap(j); });
    whenTapped(*c.saveLabel, [&j] {
        j.boxes.saveToJson(j.engine.paths.document("level.json"));
        j.engine.system.documentsWritten();
    });
    whenTapped(*c.loadLabel, [&j] { j.boxes.loadFromJson(j.engine.paths.document("level.json")); });
}

void onSetLabelTap(Journey& j) {
    engine::Store& s = j.store;
    s.set(keys::setVariable, "Label");  // nothing reads it: the label comes back in inputBuffer
    s.set(keys::backgroundImage, "backgrounds/adventurer3.png");
    s.set(keys::nextScreenName, j.policy.scene.name);
    s.set(keys::prompt1EN, "Label is:");
    s.set(keys::prompt2EN, ",right?");
    s.set(keys::prompt1JP, "ラベルは:");
    s.set(keys::prompt2JP, "でよろしいですか？");
    s.set(keys::prompt1ES, "El Label es:");
    s.set(keys::prompt2ES, ",verdad?");
    s.set(keys::gettingInput, true);
    j.saveCaravan();
    j.team.putInStore(s);
    s.set(keys::tblBoxesData, j.boxes.boxesToTable());
    j.setGamePausedState(true);
    j.hideEverything();
    j.console.hideTextArea();
    j.leaveFor(sceneNames::InputScene);
}

void returnFromLabelInput(Journey& j) {
    const std::string label = j.store.get(keys::inputBuffer).text();
    j.controls.currentLabelText->setText(label);
    j.boxTools.setNewBoxLabel(label);
    j.store.set(keys::gettingInput, false);
    j.store.set(keys::inputBuffer, "input unset");
    j.initTextScreenByCorrectLanguage();
    j.console.CLS();
    j.console.hideTextArea();
    const CaravanPose stored = j.storedCaravan().value_or(j.pose());
    j.caravan.standAt(stored);
    // Over the start point's placement of the same build, which completes first.
    j.placeCaravan(stored.x, stored.y, 0);
    j.team.takeStored(j.store);
    j.boxes.restoreBoxesFromTable(*j.layers.boxes);
    j.console.disableContinueButton();
}

}  // namespace quill
