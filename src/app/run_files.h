#pragma once
// The files a run is given on the command line, checked before any of them is
// opened for writing: the record must not be the script it records (that would
// empty the script before it is read, then feed the game its own record), and
// the script must be something a line can be read from.
#include <fstream>
#include <optional>
#include <string>

#include "app/options.h"

namespace quill {

// The error line (without "ERROR: ") when --record names the --script file
// itself, by the same name, a link or a hard link: the same device and file.
std::optional<std::string> recordOverwritesScript(const Options& options);

// Opens the --script file into `script` when there is one; false (after one
// error line) when it cannot be read: missing, unreadable, or a directory.
bool openScript(const Options& options, std::ifstream& script);

}  // namespace quill
