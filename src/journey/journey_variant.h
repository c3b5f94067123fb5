#pragma once
// Where the rules of the journey differ by the scene that runs them: the journey
// itself ("mainGameScreen") or the level editor ("levelEditor"), which drives the
// same caravan over a map being drawn. The rules consult this instead of keeping
// a copy each; the defaults are the journey's own behaviour.
#include <string>

#include "game/scene_names.h"

namespace quill {

struct JourneyVariant {
    std::string sceneName = sceneNames::mainGameScreen;  // the scene a departure removes
    float boxOpacity = 0;                      // the boxes' alpha; 0 also means they take no taps
    bool levelFromDocuments = false;           // "level.json" of the documents (else the resources)
    // The speed factor multiplies the tick, the day, the animation frame and the
    // teleport glide, and the slow setting skips every other stamina frame.
    bool scaledDurations = true;
    // Events are drawn only while no message waits, each pausing the loop first.
    bool checkedEvents = true;
    // A robbery takes gold, HP or MP potions (never food), from 1 to the whole stock.
    bool wholeStockRobbery = false;
    bool roadMessages = false;  // a quick message each time the caravan leaves or rejoins the road
    std::string townScene = sceneNames::shopMenu;
    bool townMusic = true;
    bool music = true;  // the journey's theme at show
    double mainHeroineHP = 100;
    bool startEveryEntry = false;  // start point and opening message at every entry, not once a game
    std::string cliffTextES = "te has caido en un precipicio y has muero.^^^        GAME OVER";
    bool gameOverResets = true;  // the game over clears the print queue and stops the music
    // The hunt is never refused and keeps only the caravan and the unicorns.
    bool plainHunt = false;
    bool progressControls = true;  // "Save", "Load", "Quit" and the pause toggle of progress
};

// The level editor's differences.
JourneyVariant levelEditorVariant();

}  // namespace quill
