#include "backend/native_file_lock.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#endif

namespace engine::native {

#if defined(_WIN32)

LockAttempt tryLockFile(const std::filesystem::path& lockFile) {
    // No sharing at all: while this handle is open, every other open fails.
    HANDLE h = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return {LockAttempt::locked, reinterpret_cast<std::intptr_t>(h), ""};
    const DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return {LockAttempt::busy, -1, ""};
    if (error == ERROR_PATH_NOT_FOUND) return {LockAttempt::locked, -1, ""};  // no folder: nothing in it to guard
    return {LockAttempt::failed, -1, "cannot open the lock file (Windows error " + std::to_string(error) + ")"};
}

void unlockFile(std::intptr_t handle) { ::CloseHandle(reinterpret_cast<HANDLE>(handle)); }
// The win32 threads variant of MinGW has no std::this_thread::sleep_for.
void pauseBeforeRetry(std::chrono::microseconds) { ::Sleep(1); }

#elif defined(__EMSCRIPTEN__)

LockAttempt tryLockFile(const std::filesystem::path&) { return {LockAttempt::locked, -1, ""}; }
void unlockFile(std::intptr_t) {}
void pauseBeforeRetry(std::chrono::microseconds) {}

#else

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Opens the lock file without following a link and without blocking on a FIFO
// put in its place; answers -1 with errno set when it cannot.
int openLockFile(const std::filesystem::path& lockFile) {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
    // A folder the game may only read: an existing lock file still locks read-only.
    return ::open(lockFile.c_str(), O_RDONLY | flags);
}

}  // namespace

LockAttempt tryLockFile(const std::filesystem::path& lockFile) {
    const int fd = openLockFile(lockFile);
    if (fd < 0) {
        // No folder, or one where no lock file can be made and none exists:
        // no game can write a save there, so there is nothing to guard.
        if (errno == ENOENT) return {LockAttempt::locked, -1, ""};
        if (errno == ELOOP) return {LockAttempt::failed, -1, "the lock file is a link"};
        return {LockAttempt::failed, -1, systemError("cannot open the lock file")};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {LockAttempt::failed, -1, "the lock file is not a regular file"};
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool busy = errno == EWOULDBLOCK;
        std::string why = busy ? "" : systemError("cannot lock the lock file");
        ::close(fd);
        return {busy ? LockAttempt::busy : LockAttempt::failed, -1, why};
    }
    return {LockAttempt::locked, fd, ""};
}

void unlockFile(std::intptr_t handle) { ::close(int(handle)); }  // releases the flock too
void pauseBeforeRetry(std::chrono::microseconds interval) { std::this_thread::sleep_for(interval); }

#endif

}  // namespace engine::native
