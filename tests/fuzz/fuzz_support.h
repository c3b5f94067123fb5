#pragma once
// What the fuzz harnesses share: a broken property ends the run as a crash
// would, so libFuzzer keeps the input; and a scratch folder in memory.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzsupport {

// Aborts, naming the harness and the property, unless `holds`.
inline void require(const char* harness, bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s: %s\n", harness, what);
    std::abort();
}

// A folder of this process for `name`, on a tmpfs where there is one: a harness
// that writes and flushes files for every input would spend most of its run on
// a disk. Not made; the caller makes and removes it.
inline std::filesystem::path scratchDir(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                      : std::filesystem::temp_directory_path();
    return base / ("quillmarsh-" + name + "-" + std::to_string(::getpid()));
}

}  // namespace fuzzsupport
