// The entry point: reads the options, finds the directories, and runs the game
// in a window or headless under the driver.
#include <fstream>
#include <iostream>
#include <memory>

#include "app/directories.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/run_modes.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<quill::Options> options = quill::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "ERROR: " << error << "\n" << quill::optionsHelp();
        return 2;
    }
    if (options->help || options->version) {
        std::cout << (options->help ? quill::optionsHelp() : quill::versionLine() + "\n");
        return 0;
    }
    const auto resources = quill::locateResources(options->resources, argc > 0 ? argv[0] : nullptr);
    const auto documents = quill::defaultDocuments(options->documents);
    if (auto problem = quill::checkDirectories(resources, documents)) {
        std::cerr << *problem << "\n";
        return 1;
    }
    quill::GameSettings settings;
    if (!options->makerPage.empty()) settings.makerWebPage = options->makerPage;
    engine::Paths paths(resources, documents);
#ifdef __EMSCRIPTEN__
    return quill::runBrowserGame(*options, paths, settings);
#endif
    return options->headless ? quill::runHeadlessGame(*options, paths, settings)
                             : quill::runWindowedGame(*options, paths, settings);
}
