#include "app/run_files.h"

#include <filesystem>
#include <iostream>

#include "platform/paths.h"

namespace quill {

std::optional<std::string> recordOverwritesScript(const Options& options) {
    if (options.record.empty() || options.script.empty()) return std::nullopt;
    std::error_code ec;  // a record that does not exist yet is no script
    if (!std::filesystem::equivalent(engine::pathFromUtf8(options.script), engine::pathFromUtf8(options.record), ec))
        return std::nullopt;
    return "--record " + options.record + " is the --script file itself";
}

bool openScript(const Options& options, std::ifstream& script) {
    if (options.script.empty()) return true;
    const auto path = engine::pathFromUtf8(options.script);
    std::error_code ec;
    // A directory opens like a file here, then ends at its first read as if empty.
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "ERROR: cannot read the script " << options.script << ": a directory\n";
        return false;
    }
    script.open(path);
    if (script) return true;
    std::cerr << "ERROR: cannot read the script " << options.script << "\n";
    return false;
}

}  // namespace quill
