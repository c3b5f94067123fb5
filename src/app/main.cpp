// The entry point: reads the options, finds the directories, and runs the game
// in a window or headless under the driver.
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "app/directories.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/run_files.h"
#include "app/run_modes.h"
#include "app/web_address.h"
#include "backend/native_process.h"

// Takes a run from its arguments to an exit status, with each step guarding the next. The argument
// pointers point into the strings of `args`, which must therefore stay unchanged while they are in
// use. The documents directory is worked out even when parsing failed, because the streams are
// connected to a log there before the first message is written. Help and version return before any
// directory is checked, so they work without resources. A bad command line or a record that would
// overwrite its script gives 2, unusable directories give 1, and otherwise the chosen run mode
// decides.
int main(int argc, char** argv) {
    std::vector<std::string> args = engine::commandLineUtf8(argc, argv);
    std::vector<char*> argvUtf8;
    for (std::string& a : args) argvUtf8.push_back(a.data());
    argvUtf8.push_back(nullptr);
    std::string error;
    std::optional<quill::Options> options = quill::parseOptions(int(args.size()), argvUtf8.data(), error);
    const auto documents = quill::defaultDocuments(options ? options->documents : std::string());
    engine::connectStandardStreams(documents / "quillmarsh.log");
    if (!options) {
        std::cerr << "ERROR: " << error << "\n" << quill::optionsHelp();
        return 2;
    }
    if (options->help || options->version) {
        std::cout << (options->help ? quill::optionsHelp() : quill::versionLine() + "\n");
        return 0;
    }
    if (auto conflict = quill::recordOverwritesScript(*options)) {
        std::cerr << "ERROR: " << *conflict << "\n";
        return 2;
    }
    const auto resources = quill::locateResources(options->resources, argvUtf8[0]);
    if (auto problem = quill::checkDirectories(resources, documents)) {
        std::cerr << *problem << "\n";
        return 1;
    }
    quill::GameSettings settings;
    settings.makerWebPage = quill::chooseMakerPage(options->makerPage, settings.makerWebPage, std::cerr);
    engine::Paths paths(resources, documents);
#ifdef __EMSCRIPTEN__
    return quill::runBrowserGame(*options, paths, settings);
#endif
    return options->headless ? quill::runHeadlessGame(*options, paths, settings)
                             : quill::runWindowedGame(*options, paths, settings);
}
