#include "app/directories.h"

#include <cstdlib>
#include <system_error>

#ifndef QUILLMARSH_RESOURCES_RELATIVE
#define QUILLMARSH_RESOURCES_RELATIVE "../share/quillmarsh"
#endif

namespace fs = std::filesystem;

namespace quill {

namespace {
fs::path binaryDir(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) self = fs::absolute(argv0 ? argv0 : ".", ec);
    return self.parent_path();
}
}  // namespace

fs::path locateResources(const std::string& asked, const char* argv0) {
    if (!asked.empty()) return asked;
    fs::path dir = binaryDir(argv0);
    std::error_code ec;
    if (fs::exists(dir / "resources" / "fonts", ec)) return dir / "resources";
    return (dir / QUILLMARSH_RESOURCES_RELATIVE).lexically_normal();
}

fs::path defaultDocuments(const std::string& asked) {
    if (!asked.empty()) return asked;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "quillmarsh";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/quillmarsh";
    return fs::current_path() / "quillmarsh-documents";
}

std::optional<std::string> checkDirectories(const fs::path& resources, const fs::path& documents) {
    std::error_code ec;
    if (!fs::is_regular_file(resources / "fonts" / "ume-tgc5.ttf", ec))
        return "ERROR: the resource directory " + resources.string() + " has no fonts/ume-tgc5.ttf";
    fs::create_directories(documents, ec);
    if (ec || !fs::is_directory(documents, ec))
        return "ERROR: cannot create the documents directory " + documents.string();
    return std::nullopt;
}

}  // namespace quill
