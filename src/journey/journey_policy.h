#pragma once
// What the scene that runs the journey decides about it: the journey itself
// ("mainGameScreen") or the level editor ("levelEditor"), which drives the same
// caravan over a map being drawn. The scene hands its policy to the journey at
// create; the rules ask it instead of knowing which scene runs them, and the
// defaults are the journey's own behaviour. Grouped by what each part governs.
#include <filesystem>
#include <string>

#include "game/scene_names.h"
#include "platform/paths.h"

namespace quill {

struct JourneyPolicy {
    // The scene around the build.
    struct Scene {
        std::string name = sceneNames::mainGameScreen;  // the scene a departure removes
        bool music = true;                    // the journey's theme at show
        bool progressControls = true;         // "Save", "Load", "Quit" and the pause toggle of progress
    };
    // What each entry into the scene sets up.
    struct Entry {
        double mainHeroineHP = 100;    // in a party built afresh (not one back from a hunt)
        bool startEveryEntry = false;  // start point and opening message at every entry, not once a game
    };
    // The level map and its boxes.
    struct Map {
        bool fromDocuments = false;  // "level.json" of the documents (else the resources)
        float boxOpacity = 0;        // the boxes' alpha; 0 also means they take no taps
    };
    // The rules of the road, tick by tick.
    struct Travel {
        // The speed factor multiplies the tick, the day, the animation frame and the
        // teleport glide, and the slow setting skips every other stamina frame.
        bool scaledDurations = true;
        // Events are drawn only while no message waits, each pausing the loop first.
        bool checkedEvents = true;
        // A robbery takes gold, HP or MP potions (never food), from 1 to the whole stock.
        bool wholeStockRobbery = false;
        bool roadMessages = false;  // a quick message each time the caravan leaves or rejoins the road
    };
    // Where the caravan's stops lead, and how the journey ends.
    struct Stops {
        std::string townScene = sceneNames::shopMenu;
        bool townMusic = true;
        bool plainHunt = false;  // the hunt is never refused and keeps only the caravan and the unicorns
        std::string cliffTextES = "te has caido en un precipicio y has muero.^^^        GAME OVER";
        bool gameOverResets = true;  // the game over clears the print queue and stops the music
    };

    Scene scene;
    Entry entry;
    Map map;
    Travel travel;
    Stops stops;

    // The "level.json" this scene reads.
    std::filesystem::path levelFile(const engine::Paths& paths) const {
        return map.fromDocuments ? paths.document("level.json") : paths.resource("level.json");
    }
};

}  // namespace quill
