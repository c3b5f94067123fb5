#pragma once
// The landmark scene in the whole game over the headless backend: enter it with
// a picture and a language, wait for its text, read what it queued and printed.
#include <string>

#include "journey/journey_fixture.h"

namespace landmarktest {

class LandmarkTest : public journeytest::JourneyTest {
protected:
    // From the title (the scene it will go back to), as the journey's hand-over would.
    void enterLandmark(const std::string& picture, const std::string& language = "English") {
        start(1);
        frames(1);
        store().set("language", language);
        store().set("backgroundImage", picture);
        eng().scenes.gotoScene("showLandmark");
        frames(1);
        shownAt = eng().clock.now();
    }
    // The whole text the scene queued for its slow print.
    std::string queued() { return app.console().slowPrint().queue(); }
    // Waits, up to five minutes of game time, until the slow print has ended.
    void waitForLongPrint() {
        for (int i = 0; i < 18000 && app.console().charTimerRunning(); ++i) frames(1);
    }
    // The console rows without trailing blanks, blank rows at the end dropped.
    std::vector<std::string> trimmedRows() {
        std::vector<std::string> rows;
        for (std::string row : app.console().grid().rows()) {
            row.erase(row.find_last_not_of(' ') + 1);
            rows.push_back(row);
        }
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }
    // The picture the scene shows, or nullptr.
    engine::Image* picture() {
        engine::Scene* s = eng().scenes.find("showLandmark");
        if (!s || !s->hasView()) return nullptr;
        for (auto& child : s->view().children())
            if (child->type() == engine::ObjectType::image) return static_cast<engine::Image*>(child.get());
        return nullptr;
    }

    double shownAt = 0;
};

// Characters as the slow print takes them: one UTF-8 sequence each.
inline int characterCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace landmarktest
