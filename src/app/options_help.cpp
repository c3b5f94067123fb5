/*
 * Holds the texts that describe the program to its user, with the version supplied by the build,
 * which stops with an error if it is not defined.
 */
#include "app/options.h"

#ifndef QUILLMARSH_VERSION
#error "the build passes QUILLMARSH_VERSION, the project's version"
#endif

namespace quill {

// The adjacent literals join into one string, so each line needs its own \n. An option added to
// parseOptions needs its entry here too, as nothing ties the two together.
std::string optionsHelp() {
    return "usage: quillmarsh [OPTION]...\n"
           "A 2D adventure game; without options it opens its window.\n"
           "\n"
           "  --headless        no window and no sound; read driver commands from\n"
           "                    --script FILE or standard input\n"
           "  --seed N          seed the random numbers (default: the clock in whole seconds)\n"
           "  --documents DIR   where save files go (default: $XDG_DATA_HOME/quillmarsh,\n"
           "                    else ~/.local/share/quillmarsh; on Windows %APPDATA%\\quillmarsh)\n"
           "  --resources DIR   the runtime resources (default: found from the binary)\n"
           "  --script FILE     read driver commands from FILE, also in a window\n"
           "  --record FILE     write every input of this run, with its frame and the seed,\n"
           "                    to FILE as a driver script that --script replays\n"
           "  --maker-page URL  the web page the game-over screen opens (http or https)\n"
           "  --version         print the version and exit\n"
           "  --help            print this help and exit\n";
}

// Has no newline at the end: main adds one for --version, while the recording's header continues
// on the same line.
std::string versionLine() { return std::string("quillmarsh ") + QUILLMARSH_VERSION; }

}  // namespace quill
