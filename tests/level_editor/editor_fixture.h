#pragma once
// The level editor over the whole game: the editor's "level.json" is written into
// the test's documents directory (the resources hold the journey's fixture, which
// the editor must not read). Helpers enter the editor, tap points and read boxes.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "game/scene_names.h"
#include "journey/journey_fixture.h"
#include "journey/journey_texts.h"
#include "level_editor/level_editor_scene.h"

namespace editortest {

// The editor's own map: nothing near the start point (1500, 850) but a road box
// north of it; a box whose placement square (100) is wider than its image (32).
inline const char* editorLevel = R"([
  {"color": "colorWhite", "label": "mist_end_exit", "x": 1500, "y": 850, "size": 32},
  {"color": "colorRed", "label": "road", "x": 1500, "y": 700, "size": 32},
  {"color": "colorWhite", "label": "elf_t1", "x": 600, "y": 300, "size": 32},
  {"color": "colorWhite", "label": "elf_t1_exit", "x": 600, "y": 400, "size": 32},
  {"color": "colorWhite", "label": "mountain1", "x": 300, "y": 300, "size": 32},
  {"color": "colorWhite", "label": "mountain1_exit", "x": 300, "y": 400, "size": 32},
  {"color": "colorGreen", "label": "cliff", "x": 1200, "y": 300, "size": 32},
  {"color": "colorBlue", "label": "pond", "x": 1000, "y": 600, "size": 100}
])";

// Where taps find only the map image.
inline constexpr float openX = 800, openY = 700;

inline float swatchX(const std::string& color) {
    const char* colors[] = {"colorWhite", "colorRed", "colorGreen", "colorBlue", "colorYellow"};
    for (int i = 0; i < 5; ++i)
        if (color == colors[i]) return 132 + 32 * float(i);
    return 0;
}

class EditorTest : public journeytest::JourneyTest {
protected:
    void writeLevel(const std::string& text) { std::ofstream(documents / "level.json") << text; }
    std::string readLevel() {
        std::ifstream in(documents / "level.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The editor as the hidden story-choice entry would open it, after a
    // difficulty has been chosen; the opening message closed unless asked.
    void enterEditor(const std::string& language = "English", bool closeOpening = true, bool level = true) {
        if (level) writeLevel(editorLevel);
        start(1);
        frames(1);
        store().set("language", language);
        quill::applyDifficulty(store(), quill::difficulties()[1]);
        musicBefore = eng().audio.music();
        eng().scenes.gotoScene(quill::sceneNames::levelEditor);
        frames(2);
        if (closeOpening) tapContinue();
    }

    quill::Journey& editor() {
        auto* scene = dynamic_cast<quill::LevelEditorScene*>(eng().scenes.find(quill::sceneNames::levelEditor));
        // Thrown rather than dereferenced: the test fails instead of the whole run.
        if (!scene || !scene->journey()) throw std::runtime_error("the level editor is not built");
        return *scene->journey();
    }

    // A player's tap at content (x, y): the touch, then the tap, then a frame.
    void tapAt(float x, float y) {
        eng().input.touch({engine::TouchPhase::began, x, y, x, y});
        eng().input.touch({engine::TouchPhase::ended, x, y, x, y});
        eng().input.tap(x, y);
        frames(1);
    }
    void pickColor(const std::string& color) { tapAt(swatchX(color), 100); }

    // "color label x y" per box, in list order.
    std::vector<std::string> boxList() {
        std::vector<std::string> out;
        for (const quill::Box& b : editor().boxes.boxes())
            out.push_back(b.record.color + " " + b.record.label + " " + quill::formatNumber(b.record.x) + " " +
                          quill::formatNumber(b.record.y));
        return out;
    }
    std::vector<std::string> fileBoxes() {
        std::vector<std::string> out;
        for (const nlohmann::json& b : nlohmann::json::parse(editorLevel))
            out.push_back(b["color"].get<std::string>() + " " + b["label"].get<std::string>() + " " +
                          quill::formatNumber(b["x"].get<double>()) + " " + quill::formatNumber(b["y"].get<double>()));
        return out;
    }
    bool logged(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::optional<std::string> musicBefore;  // what played when the editor was entered

    void editorFaster(int times = 1) {
        for (int i = 0; i < times; ++i) press(*editor().controls.faster);
    }
};

}  // namespace editortest
