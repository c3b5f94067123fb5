#pragma once
// An advisory lock that keeps two games on one folder from working in it at
// once: while one holds it, another's attempt waits a little and then gives up,
// so that a load never reads files another game is renaming and a start-up
// never removes another game's save in progress.
//
// Linux and other POSIX systems: flock() on a lock file in the folder, which
// the system releases when the holder exits or is killed, so a crash never
// leaves the folder locked. Windows: the lock file is held open without
// sharing. The browser: one tab owns its file system, so there is nothing to
// lock against and the lock is always held at once.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    // Tries to lock `lockFile` (created when missing) until `patience` has
    // passed. The wait is in real time and blocks the caller: keep it short.
    static FolderLock acquire(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();  // releases the lock

    bool held() const { return m_held; }
    // Why the lock is not held, for the log: "" when held.
    const std::string& why() const { return m_why; }

private:
    FolderLock() = default;
    void release();

    bool m_held = false;
    std::string m_why;
    std::intptr_t m_handle = -1;  // the open lock file (a descriptor or a HANDLE); -1 for none
};

}  // namespace engine
