#pragma once
// What the operating system hands the game's process: its arguments, the folder
// of its binary, the user's data folder and the standard streams. Plain on
// Linux; on Windows the arguments arrive as UTF-16 and a program linked as a GUI
// program (so that a double-click opens no console window) may start with no
// standard streams at all. Declared here for the game; the backend makes them
// (engine/backend/native_process.cpp).
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The command-line arguments in UTF-8, the program's name first.
std::vector<std::string> commandLineUtf8(int argc, char** argv);

// The folder that holds the running binary; empty when the system cannot tell.
std::filesystem::path executableDir();

// The user's data folder for the application `app`: $XDG_DATA_HOME/APP or
// ~/.local/share/APP on Linux; SDL's preference path %APPDATA%\APP on Windows
// (made there if missing). Empty when the system has none.
std::filesystem::path userDataDir(const std::string& app);

// Gives the process standard streams where it started without them (Windows):
// those of the terminal it was started from, or else, for the log on stderr,
// `logFile` (its folder is made; the file is replaced). Elsewhere, and whenever
// the streams are there (a terminal, a pipe, a redirection), nothing changes.
void connectStandardStreams(const std::filesystem::path& logFile);

}  // namespace engine
