#pragma once
// Finding the resource directory and preparing the documents directory.
#include <filesystem>
#include <optional>
#include <string>

namespace quill {

// The resources as asked, else "resources" beside the binary (a build tree),
// else the installed share folder relative to the binary.
std::filesystem::path locateResources(const std::string& asked, const char* argv0);

// The documents directory as asked, else the user's data folder for the game.
std::filesystem::path defaultDocuments(const std::string& asked);

// Checks that the resources hold the console font and that the documents
// directory exists or can be made; the one-line reason on failure.
std::optional<std::string> checkDirectories(const std::filesystem::path& resources,
                                            const std::filesystem::path& documents);

}  // namespace quill
