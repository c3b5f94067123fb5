/*
 * Settles where the game reads its resources and keeps its documents. A path the user gave is
 * returned unchecked, and so is the last fallback for the resources, so checkDirectories has to
 * pass before either path is relied on.
 */
#include "app/directories.h"

#include <system_error>

#include "platform/process.h"
#include "platform/paths.h"

#ifndef QUILLMARSH_RESOURCES_RELATIVE
#define QUILLMARSH_RESOURCES_RELATIVE "../share/quillmarsh"
#endif

namespace fs = std::filesystem;

namespace quill {

namespace {
fs::path binaryDir(const char* argv0) {
    fs::path dir = engine::executableDir();
    if (!dir.empty()) return dir;
    std::error_code ec;
    return fs::absolute(engine::pathFromUtf8(argv0 ? argv0 : "."), ec).parent_path();
}
}  // namespace

fs::path locateResources(const std::string& asked, const char* argv0) {
    if (!asked.empty()) return engine::pathFromUtf8(asked);
    fs::path dir = binaryDir(argv0);
    std::error_code ec;
    // Looking for fonts inside keeps an unrelated folder called resources from being taken.
    if (fs::exists(dir / "resources" / "fonts", ec)) return dir / "resources";
    // Resolved as text, without touching the disk: /usr/bin/../share/quillmarsh becomes
    // /usr/share/quillmarsh.
    return (dir / QUILLMARSH_RESOURCES_RELATIVE).lexically_normal();
}

fs::path defaultDocuments(const std::string& asked) {
    if (!asked.empty()) return engine::pathFromUtf8(asked);
    // Never beside the binary, which may lie in a folder the user cannot write.
    if (fs::path dir = engine::userDataDir("quillmarsh"); !dir.empty()) return dir;
    return fs::current_path() / "quillmarsh-documents";
}

std::optional<std::string> checkDirectories(const fs::path& resources, const fs::path& documents) {
    std::error_code ec;
    if (!fs::is_regular_file(resources / "fonts" / "ume-tgc5.ttf", ec))
        return "ERROR: the resource directory " + engine::utf8Path(resources) + " has no fonts/ume-tgc5.ttf";
    // This returns false for a directory that already exists, so success is judged by the error
    // code and is_directory instead.
    fs::create_directories(documents, ec);
    if (ec || !fs::is_directory(documents, ec))
        return "ERROR: cannot create the documents directory " + engine::utf8Path(documents);
    return std::nullopt;
}

}  // namespace quill
