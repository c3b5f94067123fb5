#pragma once
// The system's side of engine::FolderLock (files/folder_lock.h): one attempt to
// take a lock file, its release, and the pause between attempts. POSIX:
// flock() on the file, released by the system when the holder dies. Windows:
// the file held open without sharing. The browser: one tab owns its file
// system, so every attempt succeeds at once.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::native {

// What one attempt gave: the lock (with its handle, -1 where there is nothing
// to hold), "busy" (another holds it, worth another try) or a failure that
// waiting does not mend (with `why`, for the log).
struct LockAttempt {
    enum Result { locked, busy, failed } result;
    std::intptr_t handle = -1;
    std::string why;
};

// Tries once to lock `lockFile`, creating it when missing.
LockAttempt tryLockFile(const std::filesystem::path& lockFile);
// Releases a lock that tryLockFile() answered with `handle` (not -1).
void unlockFile(std::intptr_t handle);
// Waits about `interval` before the next attempt (Windows: its shortest sleep).
void pauseBeforeRetry(std::chrono::microseconds interval);

}  // namespace engine::native
