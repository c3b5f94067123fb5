#include "platform/process.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>

#include "platform/paths.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace engine {

namespace {

// An SDL string (UTF-8, freed with SDL_free) as a path; empty for null.
std::filesystem::path takeSdlPath(char* text) {
    if (!text) return {};
    std::filesystem::path path = pathFromUtf8(text);
    SDL_free(text);
    return path;
}

#ifdef _WIN32
std::string utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back();  // the terminating zero
    return out;
}

bool hasStdHandle(DWORD which) {
    HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}
#endif

}  // namespace

std::vector<std::string> commandLineUtf8(int argc, char** argv) {
#ifdef _WIN32
    // argv holds the arguments in the ANSI code page, which cannot spell every
    // folder name; the wide command line can.
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> args;
        for (int i = 0; i < count; ++i) args.push_back(utf8FromWide(wide[i]));
        LocalFree(wide);
        return args;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}

std::filesystem::path executableDir() { return takeSdlPath(SDL_GetBasePath()); }

std::filesystem::path userDataDir(const std::string& app) {
#ifdef _WIN32
    return takeSdlPath(SDL_GetPrefPath("", app.c_str()));
#else
    // The XDG rule by hand: SDL's version reads before the start of an empty
    // XDG_DATA_HOME, which the rule says to treat as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return pathFromUtf8(xdg) / app;
    if (const char* home = std::getenv("HOME"); home && *home) return pathFromUtf8(home) / ".local/share" / app;
    return {};
#endif
}

void connectStandardStreams(const std::filesystem::path& logFile) {
#ifdef _WIN32
    // The C library's streams of a program started without handles cannot be
    // reopened (their descriptors are invalid), so the C++ streams, which carry
    // everything the game writes, are pointed at new files instead. The files
    // are never closed: the streams may be written until the process ends.
    const bool in = hasStdHandle(STD_INPUT_HANDLE), out = hasStdHandle(STD_OUTPUT_HANDLE),
               err = hasStdHandle(STD_ERROR_HANDLE);
    if (in && out && err) return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!in) {
            auto* console = new std::ifstream("CONIN$");
            if (*console) std::cin.rdbuf(console->rdbuf());
        }
        if (!out || !err) {
            auto* console = new std::ofstream("CONOUT$");
            *console << std::unitbuf;
            if (*console && !out) std::cout.rdbuf(console->rdbuf());
            if (*console && !err) std::cerr.rdbuf(console->rdbuf());
        }
        return;
    }
    if (err) return;
    std::error_code ec;
    std::filesystem::create_directories(logFile.parent_path(), ec);
    auto* log = new std::ofstream(logFile, std::ios::trunc);
    if (*log) std::cerr.rdbuf(log->rdbuf());
#else
    (void)logFile;
#endif
}

}  // namespace engine
